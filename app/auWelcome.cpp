#include "app/auWelcome.h"

#include "app/auAbout.h"
#include "core/auLabelList.h"
#include "widgets/TChildFrame.h"
#include "widgets/TSlideContainer.h"
#include "widgets/TTitleStrip.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kPanelWidth = 440;
constexpr int kPanelMargin = 12;

} // namespace

TfmWelcome::TfmWelcome(TSlideContainer* container) : QWidget(container), container(container) {
  setObjectName(QStringLiteral("fmWelcome"));

  // A panel in the middle of the container, whatever the container's size, in the colours and
  // with the caption strip of the child windows.
  panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("pnlWelcome"));
  panel->setFrameShape(QFrame::Box);
  TChildFrame::PaintFace(panel);
  FitPanel();

  pnlCaption = new TTitleStrip(tr("Welcome to Rovanta"), panel);
  pnlCaption->setObjectName(QStringLiteral("pnlCaption"));

  auto* logo = new QLabel(panel);
  logo->setObjectName(QStringLiteral("imgWelcome"));
  logo->setPixmap(TfmAbout::Picture(64));
  logo->setAlignment(Qt::AlignCenter);

  lblText = new QLabel(tr("Start by adding your first vehicle. Its fuel purchases, service "
                          "records and reminders can be entered once it exists."),
                       panel);
  lblText->setObjectName(QStringLiteral("lblText"));
  lblText->setWordWrap(true);
  lblText->setAlignment(Qt::AlignCenter);

  commandLayout = new QVBoxLayout;
  commandLayout->setSpacing(6);

  auto* body = new QVBoxLayout;
  body->setContentsMargins(28, 16, 28, 24);
  body->setSpacing(12);
  body->addWidget(logo);
  body->addWidget(lblText);
  body->addSpacing(4);
  body->addLayout(commandLayout);
  auto* content = new QVBoxLayout(panel);
  content->setContentsMargins(1, 1, 1, 1);
  content->setSpacing(0);
  content->addWidget(pnlCaption);
  content->addLayout(body);

  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(panel);
  row->addStretch(1);
  auto* outer = new QVBoxLayout(this);
  outer->addStretch(1);
  outer->addLayout(row);
  outer->addStretch(1);

  container->installEventFilter(this);
  setGeometry(container->rect());
  connect(container, &TSlideContainer::childChanged, this, [this] { Refresh(); });
  Refresh();
}

QPushButton* TfmWelcome::AddCommand(QAction* command, const QString& caption) {
  auto* button = new QPushButton(caption, this);
  QString name = command->objectName();
  if (name.startsWith(QLatin1String("act")))
    name.remove(0, 3);
  button->setObjectName(QStringLiteral("btn") + name);
  button->setMinimumHeight(button->sizeHint().height() + 8);
  // Every command is one of the menu's, run by its action so that it takes the menu's path.
  connect(button, &QPushButton::clicked, command, [command] { command->trigger(); });
  auto follow = [this, button, command] {
    button->setEnabled(command->isEnabled());
    if (focusPending && button->isEnabled())
      FocusFirstButton();
  };
  follow();
  connect(command, &QAction::changed, button, follow);
  commandLayout->addWidget(button);
  buttons.push_back(button);
  if (isVisible() && buttons.size() == 1)
    FocusFirstButton();
  return button;
}

void TfmWelcome::Refresh() {
  const bool wanted = !container->CurrentChild() && VehicleList.empty();
  const bool appearing = wanted && !guiding;
  guiding = wanted;
  setVisible(wanted);
  if (appearing) {
    setGeometry(container->rect());
    raise();
    FocusFirstButton();
  }
}

void TfmWelcome::FocusFirstButton() {
  // The guide appears as the container empties, before the main window enables the commands
  // again: a button still disabled takes the focus once it is enabled. The focus frame is shown
  // at once, as after a Tab, so that it is plain which button Enter presses.
  focusPending = false;
  if (buttons.empty() || isHidden())
    return;
  if (!buttons.front()->isEnabled()) {
    focusPending = true;
    return;
  }
  window()->setAttribute(Qt::WA_KeyboardFocusChange);
  buttons.front()->setFocus(Qt::TabFocusReason);
}

// The panel keeps its width, narrowed only where the main window is narrower (the text wraps).
void TfmWelcome::FitPanel() {
  panel->setFixedWidth(std::max(160, std::min(kPanelWidth, container->width() - 2 * kPanelMargin)));
}

void TfmWelcome::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FocusFirstButton();
}

bool TfmWelcome::eventFilter(QObject* watched, QEvent* event) {
  if (watched == container && event->type() == QEvent::Resize) {
    FitPanel();
    setGeometry(container->rect());
  }
  return QWidget::eventFilter(watched, event);
}
