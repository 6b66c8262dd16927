/*
 * Serves aliases, the client settings file and packs running in the background. StartPack takes
 * the exclusive file lock on the caller's thread, enters a TPackTask in the map and gives both to
 * a worker that runs VACUUM. From then on worker and TaskStatus meet only in that task: atomics
 * carry the progress, a mutex guards the error text. TaskStatus joins a worker it finds finished,
 * and the destructor waits for those not yet joined. The settings path stands apart: SetSingleUser
 * edits the INI text in memory and writes only when the text differs.
 */
#include "engine/ffEngine.h"

#include "engine/ffFileLock.h"
#include "engine/ffSchema.h"
#include "engine/ffSqlite.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

namespace ff2 {

using namespace detail;

namespace {

std::string TrimSpaces(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos)
    return {};
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines)
    out += l + "\n";
  return out;
}

// Sets one key of an INI text, keeping every other line as it was.
std::string SetIniValue(const std::string& text, const std::string& section, const std::string& key,
                        const std::string& value) {
  std::vector<std::string> lines;
  {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
      // CR is dropped here and JoinLines ends every line with a plain newline, so a text with CRLF
      // ends, or without a final newline, compares as changed in SetSingleUser even when the key
      // already has its value.
      if (!line.empty() && line.back() == '\r')
        line.pop_back();
      lines.push_back(line);
    }
  }
  const std::string entry = key + "=" + value;
  // Front and back must be different brackets, so a match has at least two characters and the
  // size() - 2 below cannot wrap around.
  auto isHeader = [](const std::string& t) {
    return !t.empty() && t.front() == '[' && t.back() == ']';
  };
  // The first section of that name; a missing key goes after its last non-blank line.
  std::optional<size_t> insertAt;
  for (size_t i = 0; i < lines.size() && !insertAt; ++i) {
    std::string t = TrimSpaces(lines[i]);
    if (!isHeader(t) || !EqualNoCase(TrimSpaces(t.substr(1, t.size() - 2)), section))
      continue;
    // Right below the header at first, so an empty section takes the key there. With lines [A],
    // x=1, blank, [B] at 0 to 3, insertAt goes from 1 to 2 at x=1, passes the blank and stops at
    // [B]; a new key lands at 2, above the blank line.
    insertAt = i + 1;
    for (size_t j = i + 1; j < lines.size(); ++j) {
      std::string u = TrimSpaces(lines[j]);
      if (isHeader(u))
        break;
      if (u.empty())
        continue;
      insertAt = j + 1;
      size_t eq = u.find('=');
      // A line starting with ';' is a comment and never matches as a key, yet it still moves
      // insertAt, so a new key goes below it.
      if (u[0] != ';' && eq != std::string::npos && EqualNoCase(TrimSpaces(u.substr(0, eq)), key)) {
        lines[j] = entry;
        insertAt.reset();
        break;
      }
    }
    if (!insertAt)
      return JoinLines(lines);
  }
  if (insertAt) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*insertAt), entry);
  } else {
    if (!lines.empty() && !TrimSpaces(lines.back()).empty())
      lines.push_back("");
    lines.push_back("[" + section + "]");
    lines.push_back(entry);
  }
  return JoinLines(lines);
}

struct TPackTask {
  std::thread worker;
  std::atomic<bool> completed{false};
  std::atomic<int> percent{0};
  std::mutex errorMutex;
  std::string error;
};

} // namespace

struct TEngine::TImpl {
  TNoCaseMap<std::string> aliases;
  std::mutex taskMutex;
  // Entries stay after their pack has ended, so an id can be asked about again for as long as the
  // engine lives.
  std::map<int, std::shared_ptr<TPackTask>> tasks;
  int nextTaskId = 1;
};

TEngine::TEngine() : impl(std::make_unique<TImpl>()) {}

TEngine::~TEngine() {
  for (auto& [id, task] : impl->tasks)
    if (task->worker.joinable())
      task->worker.join();
}

void TEngine::SetSingleUser(const std::string& programFolder) {
  namespace fs = std::filesystem;
  fs::path path = fs::path(programFolder) / "FF2.INI";
  std::string text;
  std::error_code ec;
  if (fs::exists(path, ec)) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
      throw EEngineError("Cannot read the client settings " + path.string());
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::string updated = SetIniValue(text, "Client Configuration", "Protocol", "Single User");
  if (updated == text)
    return;
  // Written beside and renamed over, so a failure never leaves half a settings file.
  fs::path temp = path;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << updated;
    // Flushed before the check, since a full disk may show only when the buffer is written out.
    // The block then closes the stream before the rename.
    out.flush();
    if (!out)
      throw EEngineError("Cannot write the client settings " + path.string());
  }
  fs::rename(temp, path, ec);
  if (ec) {
    fs::remove(temp, ec);
    throw EEngineError("Cannot write the client settings " + path.string());
  }
}

void TEngine::AddAlias(const std::string& alias, const std::string& folder) {
  impl->aliases[alias] = folder;
}

std::string TEngine::AliasPath(const std::string& alias) const {
  auto it = impl->aliases.find(alias);
  if (it == impl->aliases.end())
    throw EEngineError("Alias " + alias + " is not defined");
  return it->second;
}

int TEngine::StartPack(const std::string& folder, const std::string& tableName) {
  if (!IsValidName(tableName))
    throw EEngineError("Table \"" + tableName + "\": not a valid table name");
  std::string path = (std::filesystem::path(folder) / (tableName + ".FF2")).string();
  // Taken here so that a missing or open table is refused at once; the worker owns it after.
  auto lock = std::make_shared<TFileLock>(tableName, path, TFileLock::TMode::Exclusive);
  auto task = std::make_shared<TPackTask>();
  int id;
  {
    std::lock_guard guard(impl->taskMutex);
    id = impl->nextTaskId++;
    impl->tasks.emplace(id, task);
  }
  task->worker = std::thread([task, lock, path, tableName]() mutable {
    try {
      TSqlDb db;
      db.Open(path, false);
      db.Exec("PRAGMA journal_mode=DELETE");
      db.Exec("PRAGMA synchronous=EXTRA");
      // At least 1, because the page count becomes the divisor of the percentage.
      int64_t pages = std::max<int64_t>(1, db.QueryInt("PRAGMA page_count"));
      // The rebuild gives no progress of its own; the work grows with the pages it copies, so
      // the virtual machine steps against a per-page estimate give a fair percentage.
      struct TProgress {
        TPackTask* task;
        int64_t budget;
        int64_t ticks = 0;
      } progress{task.get(), pages * 40};
      sqlite3_progress_handler(
          db.get(), 100,
          [](void* p) -> int {
            auto* pr = static_cast<TProgress*>(p);
            ++pr->ticks;
            // The handler runs once per 100 virtual machine steps. For 50 pages the budget is 2000
            // calls, so call 500 gives 25 percent. The cap of 99 leaves 100 to be set only after
            // the file is closed, however far the estimate is off.
            pr->task->percent =
                static_cast<int>(std::min<int64_t>(99, pr->ticks * 100 / pr->budget));
            return 0;
          },
          &progress);
      db.Exec("VACUUM");
      sqlite3_progress_handler(db.get(), 0, nullptr, nullptr);
      db.Close();
      task->percent = 100;
    } catch (const std::exception& e) {
      std::lock_guard guard(task->errorMutex);
      task->error = "Table " + tableName + ": cannot pack file " + path + ": " + e.what();
    }
    // The file is given up before completed is set, so a caller who sees the task completed can
    // open the table at once. The connection has left its scope by now, on failure too; closing
    // the lock's descriptor under an open one would drop SQLite's own locks.
    lock.reset();
    task->completed = true;
  });
  return id;
}

TTaskStatus TEngine::TaskStatus(int taskId) {
  std::shared_ptr<TPackTask> task;
  {
    std::lock_guard guard(impl->taskMutex);
    auto it = impl->tasks.find(taskId);
    if (it == impl->tasks.end())
      throw EEngineError("Task " + std::to_string(taskId) + " is not known");
    task = it->second;
  }
  TTaskStatus status;
  status.completed = task->completed;
  status.percentDone = task->percent;
  // The worker sets completed last, so the error text is final here. A failed pack keeps the
  // percentage it had reached. Joining under errorMutex keeps two callers from joining the same
  // thread.
  if (status.completed) {
    std::lock_guard guard(task->errorMutex);
    status.error = task->error;
    if (task->worker.joinable())
      task->worker.join(); // it has finished; this only reaps the thread
  }
  return status;
}

} // namespace ff2
