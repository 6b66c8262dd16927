/*
 * Builds the About window once, in the constructor, and draws its car logo in code rather than
 * from an image file. The constructor makes the labels and the button as children of the window,
 * nests them in layouts and at the end gives the outermost layout to the TChildFrame, whose strip
 * became the caption at the start. Nothing is refreshed later, so the data folder shown is the one
 * fmTables gave at construction. The button ends in btnCloseClick, which leaves the closing to the
 * main host when there is one.
 */
#include "app/auAbout.h"

#include "core/IMainHost.h"
#include "core/auTables.h"
#include "widgets/TChildFrame.h"
#include "widgets/guardedConnect.h"

#include <QDir>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QLabel* MakeLink(QWidget* parent, const char* name, const QString& target, const QString& text) {
  auto* link = new QLabel(parent);
  link->setObjectName(QString::fromLatin1(name));
  link->setTextFormat(Qt::RichText);
  // Both parts are escaped because the label reads rich text. The two-argument arg() fills both
  // places in one pass, so a percent sign followed by a digit in the target is not taken for a
  // place to fill.
  link->setText(
      QStringLiteral("<a href=\"%1\">%2</a>").arg(target.toHtmlEscaped(), text.toHtmlEscaped()));
  link->setTextInteractionFlags(Qt::TextBrowserInteraction);
  // Qt opens the target itself, so no slot for linkActivated is needed; that signal is not emitted
  // in this mode.
  link->setOpenExternalLinks(true);
  link->setToolTip(TfmAbout::tr("Click to go to your favorite website"));
  link->setCursor(Qt::PointingHandCursor);
  return link;
}

} // namespace

TfmAbout::TfmAbout(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("fmAbout"));
  setWindowTitle(tr("About Rovanta"));
  TChildFrame frame(this, {.caption = tr("About Rovanta")});
  pnlCaption = frame.Strip();

  imgLogo = new QLabel(this);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  imgLogo->setPixmap(Picture(64));
  imgLogo->setFixedSize(72, 72);
  imgLogo->setAlignment(Qt::AlignCenter);

  lblProduct = new QLabel(QStringLiteral("Rovanta"), this);
  lblProduct->setObjectName(QStringLiteral("lblProduct"));
  QFont productFont = lblProduct->font();
  productFont.setPixelSize(32);
  productFont.setBold(true);
  lblProduct->setFont(productFont);

  lblVersion = new QLabel(tr("Version %1").arg(QStringLiteral("2.0")), this);
  lblVersion->setObjectName(QStringLiteral("lblVersion"));

  const QString web = QString::fromLatin1(WebSite);
  const QString mail = QString::fromLatin1(SupportAddress);
  // The scheme is cut from a copy, so the text leaves it out while the link's target keeps it.
  lblWebSite = MakeLink(this, "lblWebSite", web, QString(web).remove(QStringLiteral("https://")));
  lblEmail = MakeLink(this, "lblEmail", QStringLiteral("mailto:") + mail, mail);

  // Where the records are kept, for a backup by hand or a move to another computer.
  const QString folder =
      fmTables ? QDir::toNativeSeparators(QString::fromStdString(fmTables->ProgramFolder()))
               : QString();
  lblDataFolder = new QLabel(tr("Data folder: %1").arg(folder), this);
  lblDataFolder->setObjectName(QStringLiteral("lblDataFolder"));
  // A folder name may hold characters that rich text would read as markup; plain text shows them
  // as they are.
  lblDataFolder->setTextFormat(Qt::PlainText);
  lblDataFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Without tables the folder is empty, and the label would show only its prefix.
  lblDataFolder->setVisible(fmTables != nullptr);
  // A long path is cut at the window's edge rather than widen the window; the tip shows it whole.
  lblDataFolder->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  lblDataFolder->setToolTip(folder);

  // Five lines, each its own line on screen whatever the window's width.
  lblLegal = new QLabel(tr("Warning: this computer program is protected by copyright law.\n"
                           "Unauthorized copying or distribution of this program,\n"
                           "or of any portion of it, is not permitted and\n"
                           "may result in civil and criminal penalties.\n"
                           "Copyright (C) Rovanta. All rights reserved."),
                        this);
  lblLegal->setObjectName(QStringLiteral("lblLegal"));
  QFont legalFont = lblLegal->font();
  legalFont.setBold(true);
  lblLegal->setFont(legalFont);
  lblLegal->setWordWrap(false);

  btnClose =
      new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), tr("&Close"), this);
  btnClose->setObjectName(QStringLiteral("btnClose"));
  btnClose->setFixedSize(75, 25);
  ConnectGuarded(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });

  auto* names = new QVBoxLayout;
  names->setSpacing(4);
  names->addWidget(lblProduct);
  names->addWidget(lblVersion);
  names->addSpacing(8);
  names->addWidget(lblWebSite);
  names->addWidget(lblEmail);

  auto* head = new QHBoxLayout;
  head->setSpacing(16);
  head->addWidget(imgLogo, 0, Qt::AlignTop);
  head->addLayout(names);
  head->addStretch(1);

  auto* rule = new QFrame(this);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);

  auto* foot = new QHBoxLayout;
  foot->addStretch(1);
  foot->addWidget(btnClose);

  auto* body = new QVBoxLayout;
  body->setContentsMargins(24, 20, 24, 16);
  body->setSpacing(12);
  body->addLayout(head);
  body->addWidget(rule);
  body->addWidget(lblDataFolder);
  body->addWidget(lblLegal);
  body->addStretch(1);
  body->addLayout(foot);
  frame.SetBody(body);
}

// The host's actWindow() may free this object, so nothing after that call may touch a member.
void TfmAbout::btnCloseClick() {
  // In the main window the container's close command frees us and puts the commands right.
  if (IMainHost* host = MainHost())
    host->actWindow();
  else
    close();
}

// The shapes are laid out on a 64 by 64 grid and scaled to the size asked for, pen widths
// included: at size 32 the factor is 0.5, and a wheel centred at (17, 42) lands at (8.5, 21).
// Dividing by 64.0 keeps the fraction that whole-number division would drop.
QPixmap TfmAbout::Picture(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 64.0, size / 64.0);

  // Body: a low sedan seen from the side, roof set back over the cabin.
  QPainterPath body;
  body.moveTo(4, 42);
  body.lineTo(4, 34);
  body.quadTo(6, 30, 14, 29);
  body.lineTo(20, 20);
  body.quadTo(22, 18, 26, 18);
  body.lineTo(42, 18);
  body.quadTo(45, 18, 47, 21);
  body.lineTo(52, 29);
  body.quadTo(60, 30, 60, 35);
  body.lineTo(60, 42);
  body.closeSubpath();
  p.setPen(QPen(QColor(40, 40, 40), 2));
  p.setBrush(QColor(176, 36, 36));
  p.drawPath(body);

  // The glass, then the door pillar across it in the body's colour.
  QPainterPath glass;
  glass.moveTo(19, 28);
  glass.lineTo(23, 23);
  glass.quadTo(24, 21, 26, 21);
  glass.lineTo(42, 21);
  glass.quadTo(44, 21, 45, 23);
  glass.lineTo(48, 28);
  glass.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 228, 245));
  p.drawPath(glass);
  p.setPen(QPen(QColor(176, 36, 36), 3));
  // The line runs one unit beyond the glass, which spans 21 to 28 in height, so no glass shows
  // above or below the pillar.
  p.drawLine(QPointF(32.5, 20), QPointF(32.5, 29));

  // Wheels.
  p.setPen(QPen(QColor(30, 30, 30), 2));
  p.setBrush(QColor(50, 50, 50));
  // The centres lie on the body's lower edge, y = 42, so the upper half of a wheel covers the
  // body; the wheels must therefore be painted after it.
  p.drawEllipse(QPointF(17, 42), 7, 7);
  p.drawEllipse(QPointF(48, 42), 7, 7);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(190, 190, 190));
  p.drawEllipse(QPointF(17, 42), 3, 3);
  p.drawEllipse(QPointF(48, 42), 3, 3);
  return pixmap;
}
