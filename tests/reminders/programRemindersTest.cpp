// The real program, started on data with reminders due and on data without: the "Reminders for
// Today" window comes up when the program opens and again when it closes, and never when nothing
// is due. A reminder whose vehicle is gone never keeps the program from starting or closing. A
// repeating reminder marked done at start has moved on and is not due at close.
//
// The program runs on a virtual X display of its own, where the test sees its windows as a person
// sees them (mapped, with their titles) and closes them the way a window manager's close button
// does. Nothing in the program knows it is being watched.
#include "common/dataFolder.h"
#include "core/auSchema.h"
#include "core/auTables.h"
#include "core/auTablesInternals.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using rovanta::test::BinDir;
using rovanta::test::TDataFolder;
using rovanta::test::WaitFor;

namespace {

const std::string kDueTitle = "Reminders for Today";
const std::string kMainTitle = "Rovanta";

// An X server without a screen, on the first free display number, for the length of a test.
class TVirtualDisplay {
public:
  TVirtualDisplay() {
    server.setProcessChannelMode(QProcess::SeparateChannels);
    // The server picks a free display and writes its number to the descriptor given (stdout).
    server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    if (!server.waitForStarted(10000))
      return;
    QElapsedTimer timer;
    timer.start();
    QByteArray out;
    while (!out.contains('\n') && timer.elapsed() < 20000 && server.state() == QProcess::Running) {
      server.waitForReadyRead(500);
      out += server.readAllStandardOutput();
    }
    if (out.contains('\n'))
      name = ":" + out.trimmed().toStdString();
  }
  ~TVirtualDisplay() {
    if (server.state() != QProcess::NotRunning) {
      server.terminate();
      if (!server.waitForFinished(5000)) {
        server.kill();
        server.waitForFinished(5000);
      }
    }
  }
  const std::string& Name() const { return name; } // empty when the server did not come up

private:
  QProcess server;
  std::string name;
};

struct TShownWindow {
  xcb_window_t id;
  std::string title;
};

// A client of the virtual display that lists the windows on the screen and asks them to close.
class TScreenWatcher {
public:
  explicit TScreenWatcher(const std::string& display) {
    int screenNumber = 0;
    connection = xcb_connect(display.c_str(), &screenNumber);
    if (xcb_connection_has_error(connection))
      return;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && it.rem; ++i)
      xcb_screen_next(&it);
    root = it.data->root;
    netWmName = Atom("_NET_WM_NAME");
    utf8String = Atom("UTF8_STRING");
    wmProtocols = Atom("WM_PROTOCOLS");
    wmDeleteWindow = Atom("WM_DELETE_WINDOW");
  }
  ~TScreenWatcher() {
    if (connection)
      xcb_disconnect(connection);
  }
  bool Connected() const { return connection && !xcb_connection_has_error(connection); }

  // The top-level windows that are mapped, with their titles. Without a window manager every
  // top-level window is a child of the root window.
  std::vector<TShownWindow> Shown() {
    std::vector<TShownWindow> shown;
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
    if (!tree)
      return shown;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
      xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
          connection, xcb_get_window_attributes(connection, children[i]), nullptr);
      const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
      std::free(attributes);
      if (viewable)
        shown.push_back({children[i], Title(children[i])});
    }
    std::free(tree);
    return shown;
  }
  // The first shown window whose title starts with the text.
  std::optional<TShownWindow> Find(const std::string& title) {
    for (const TShownWindow& w : Shown())
      if (w.title.rfind(title, 0) == 0)
        return w;
    return std::nullopt;
  }
  // A key pressed and let go over a window, as the keyboard sends it; keys without modifiers only.
  void PressKey(xcb_window_t window, uint32_t keysym) {
    const xcb_keycode_t code = KeyCode(keysym);
    for (uint8_t type : {uint8_t(XCB_KEY_PRESS), uint8_t(XCB_KEY_RELEASE)}) {
      xcb_key_press_event_t event;
      std::memset(&event, 0, sizeof event);
      event.response_type = type;
      event.detail = code;
      event.time = XCB_CURRENT_TIME;
      event.root = root;
      event.event = window;
      event.same_screen = 1;
      xcb_send_event(connection, 0, window,
                     type == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE,
                     reinterpret_cast<const char*>(&event));
    }
    xcb_flush(connection);
  }
  // Whether the window holds the keyboard. With no window manager the program gives a new window
  // the focus itself, a moment after it shows; keys sent before that reach no widget of it yet.
  bool HasFocus(xcb_window_t window) {
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const bool has = reply && reply->focus == window;
    std::free(reply);
    return has;
  }
  // What the close button of a window frame does.
  void AskToClose(xcb_window_t window) {
    xcb_client_message_event_t event;
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = wmProtocols;
    event.data.data32[0] = wmDeleteWindow;
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
  }

private:
  xcb_keycode_t KeyCode(uint32_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const uint8_t first = setup->min_keycode;
    const uint8_t count = uint8_t(setup->max_keycode - first + 1);
    xcb_get_keyboard_mapping_reply_t* reply = xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, first, count), nullptr);
    xcb_keycode_t code = 0;
    if (reply) {
      const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
      const int per = reply->keysyms_per_keycode;
      for (int i = 0; i < count * per && !code; ++i)
        if (syms[i] == keysym)
          code = xcb_keycode_t(first + i / per);
    }
    std::free(reply);
    return code;
  }
  xcb_atom_t Atom(const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
  }
  std::string Property(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr);
    std::string value;
    if (reply && reply->format == 8)
      value.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                   size_t(xcb_get_property_value_length(reply)));
    std::free(reply);
    return value;
  }
  std::string Title(xcb_window_t window) {
    std::string title = Property(window, netWmName, utf8String);
    return title.empty() ? Property(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING) : title;
  }

  xcb_connection_t* connection = nullptr;
  xcb_window_t root = 0;
  xcb_atom_t netWmName = 0, utf8String = 0, wmProtocols = 0, wmDeleteWindow = 0;
};

class ProgramReminders : public ::testing::Test {
protected:
  void SetUp() override {
    const std::filesystem::path built = BinDir() / "rovanta";
    ASSERT_TRUE(std::filesystem::exists(built)) << built;
    // A copy of its own: its data beside it and a single-instance guard of its own.
    program = folder / "rovanta";
    std::filesystem::copy_file(built, program);
    ASSERT_FALSE(display.Name().empty()) << "the virtual X display (Xvfb) did not come up";
    watcher = std::make_unique<TScreenWatcher>(display.Name());
    ASSERT_TRUE(watcher->Connected());
  }
  void TearDown() override {
    if (running.state() != QProcess::NotRunning) {
      running.kill();
      running.waitForFinished(5000);
    }
  }

  // Fills the program's tables; they are closed again before the program starts.
  void WithTables(const std::function<void(TfmTables&)>& fill) {
    fill(folder.Open());
    folder.Close();
  }
  static int32_t Save(TfmTables& tables, TRecordKind kind) {
    int32_t id = -1;
    tables.SaveRecord(kind, id);
    return id;
  }
  static int32_t AddVehicle(TfmTables& tables) {
    tables.VehicleRec.Clear();
    tables.VehicleRec.Name = "Civic";
    return Save(tables, rkVehicle);
  }
  static void AddReminder(TfmTables& tables, int32_t vehicle, int32_t day, int32_t mileage,
                          const char* text) {
    tables.ReminderRec.Clear();
    tables.ReminderRec.VehicleIntID = vehicle;
    tables.ReminderRec.VehicleName = "2004 Honda Civic";
    tables.ReminderRec.ShowDate = day;
    tables.ReminderRec.Mileage = mileage;
    tables.ReminderRec.RemindText = text;
    Save(tables, rkReminder);
  }

  void Start() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DISPLAY", QString::fromStdString(display.Name()));
    env.remove("WAYLAND_DISPLAY");
    running.setProcessEnvironment(env);
    running.setProcessChannelMode(QProcess::ForwardedChannels);
    running.start(QString::fromStdString(program.string()), {});
    ASSERT_TRUE(running.waitForStarted(10000));
  }
  // Whether the program has ended; the end is only noticed while the test waits for it.
  bool Ended() { return running.state() == QProcess::NotRunning || running.waitForFinished(20); }
  // Waits for a window to come up, watching that the program keeps running meanwhile.
  std::optional<TShownWindow> WaitForWindow(const std::string& title) {
    std::optional<TShownWindow> found;
    WaitFor(
        [&] {
          found = watcher->Find(title);
          return found.has_value() || Ended();
        },
        30000);
    return found;
  }
  // Waits until the window holds the keyboard, so that keys sent to it go where a person's would.
  bool HasKeyboard(xcb_window_t window) {
    WaitFor([&] { return watcher->HasFocus(window) || Ended(); }, 30000);
    return watcher->HasFocus(window);
  }
  bool Gone(xcb_window_t window) {
    return WaitFor(
        [&] {
          for (const TShownWindow& w : watcher->Shown())
            if (w.id == window)
              return false;
          return true;
        },
        15000);
  }
  // Waits for the program to end by itself; answers whether a due-reminders window showed
  // meanwhile.
  bool EndsSeeingDueWindow() {
    bool seen = false;
    WaitFor(
        [&] {
          seen = seen || watcher->Find(kDueTitle).has_value();
          return Ended();
        },
        20000);
    return seen;
  }

  TDataFolder folder{TDataFolder::TOpen::Closed};
  std::filesystem::path program;
  TVirtualDisplay display;
  std::unique_ptr<TScreenWatcher> watcher;
  QProcess running;
  const int32_t today = TodayDayNumber();
};

TEST_F(ProgramReminders, DueRemindersShowAtStartAndAgainAtClose) {
  WithTables([&](TfmTables& tables) {
    const int32_t car = AddVehicle(tables);
    AddReminder(tables, car, today, 0, "renew the registration");
    // Of a vehicle deleted since: one due by date, one by mileage with no fuel purchases left.
    AddReminder(tables, car + 100, today - 10, 0, "sell the old car");
    AddReminder(tables, car + 100, NoDate, 5000, "old car service");
  });
  Start();

  std::optional<TShownWindow> due = WaitForWindow(kDueTitle);
  ASSERT_TRUE(due) << "no reminders window at start";
  ASSERT_TRUE(WaitForWindow(kMainTitle)) << "the main window is there under it";
  watcher->AskToClose(due->id);
  ASSERT_TRUE(Gone(due->id));
  EXPECT_EQ(running.state(), QProcess::Running);

  std::optional<TShownWindow> mainWindow = watcher->Find(kMainTitle);
  ASSERT_TRUE(mainWindow);
  watcher->AskToClose(mainWindow->id);
  due = WaitForWindow(kDueTitle);
  ASSERT_TRUE(due) << "no reminders window at close";
  EXPECT_EQ(running.state(), QProcess::Running) << "the program waits for the user";
  watcher->AskToClose(due->id);

  ASSERT_TRUE(running.waitForFinished(20000)) << "the program did not end";
  EXPECT_EQ(running.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(running.exitCode(), 0);
}

TEST_F(ProgramReminders, ARepeatingReminderDoneAtStartIsNotDueAtClose) {
  constexpr uint32_t kTab = 0xff09, kSpace = 0x20;
  int32_t car = -1;
  WithTables([&](TfmTables& tables) {
    car = AddVehicle(tables);
    tables.FuelRec.Clear();
    tables.FuelRec.VehicleIntID = car;
    tables.FuelRec.Date = today - 5;
    tables.FuelRec.ThisOdom = 42000;
    Save(tables, rkFuel);
    AddReminder(tables, car, today - 1, 0, "renew the registration");
    tables.ReminderRec.IntervalMonths = 12;
    int32_t id = tables.ReminderRec.InternalID;
    tables.SaveRecord(rkReminder, id);
  });
  Start();

  std::optional<TShownWindow> due = WaitForWindow(kDueTitle);
  ASSERT_TRUE(due) << "no reminders window at start";
  ASSERT_TRUE(HasKeyboard(due->id));
  // From the list to Done, and Done pressed.
  watcher->PressKey(due->id, kTab);
  watcher->PressKey(due->id, kSpace);
  std::optional<TShownWindow> done = WaitForWindow("Reminder Done");
  ASSERT_TRUE(done) << "no Reminder Done window";
  ASSERT_TRUE(HasKeyboard(done->id));
  // From the day done (today) past the reading, which this reminder does not use, to Save.
  watcher->PressKey(done->id, kTab);
  watcher->PressKey(done->id, kSpace);
  ASSERT_TRUE(Gone(done->id));
  watcher->AskToClose(due->id);
  ASSERT_TRUE(Gone(due->id));

  std::optional<TShownWindow> mainWindow = WaitForWindow(kMainTitle);
  ASSERT_TRUE(mainWindow);
  watcher->AskToClose(mainWindow->id);
  EXPECT_FALSE(EndsSeeingDueWindow()) << "moved on: not due at close";
  ASSERT_EQ(running.state(), QProcess::NotRunning) << "the program did not end";
  EXPECT_EQ(running.exitCode(), 0);

  WithTables([&](TfmTables& tables) {
    TTablesInternals::Table(tables, rkReminder).SetIndexName("InternalID");
    ASSERT_TRUE(tables.FirstReminder());
    tables.LoadReminder();
    EXPECT_EQ(tables.ReminderRec.ShowDate, QDateToDayNumber(DayNumberToQDate(today).addMonths(12)));
    EXPECT_EQ(tables.ReminderRec.IntervalMonths, 12);
  });
}

TEST_F(ProgramReminders, NothingDueShowsNoRemindersWindow) {
  WithTables([&](TfmTables& tables) {
    const int32_t car = AddVehicle(tables);
    AddReminder(tables, car, today + 1, 0, "tomorrow");
    AddReminder(tables, car, NoDate, 90000, "not reached");
    AddReminder(tables, car + 100, NoDate, 5000, "old car service");
  });
  Start();

  std::optional<TShownWindow> mainWindow = WaitForWindow(kMainTitle);
  ASSERT_TRUE(mainWindow) << "the main window did not come up";
  EXPECT_FALSE(watcher->Find(kDueTitle));
  // Were a reminders window up, it would hold the close request back and the program would not
  // end by itself.
  watcher->AskToClose(mainWindow->id);
  EXPECT_FALSE(EndsSeeingDueWindow());
  ASSERT_EQ(running.state(), QProcess::NotRunning) << "the program did not end";
  EXPECT_EQ(running.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(running.exitCode(), 0);
}

} // namespace
