/*
 * Turns a marked-up help text into a vector of topics, each with its HTML ready, and shows one at
 * a time. A topic's index in the vector is also its row in the list, and current holds that index,
 * or -1 when nothing has been shown since the last load. Loading only fills the list and the
 * title; the caller must then ask for a context or the contents. List clicks, links and calls from
 * outside all end in ShowTopic, which keeps the browser, the list and current in step.
 */
#include "widgets/THelpViewer.h"

#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QTextBrowser>
#include <QSignalBlocker>
#include <QUrl>
#include <algorithm>

namespace {

// Translated where it is shown: a constant made before the translations are installed would stay
// English.
const char* const kDefaultTitle = QT_TRANSLATE_NOOP("THelpViewer", "Rovanta Help");

// "@word" at the start of a line, followed by the end of the line or a blank.
bool IsDirective(const QString& line, const QString& word, QString& rest) {
  if (!line.startsWith(word))
    return false;
  // Without this check "@titles" would pass for "@title" with the rest "s".
  if (line.size() > word.size() && !line.at(word.size()).isSpace())
    return false;
  rest = line.mid(word.size()).trimmed();
  return true;
}

QString BodyToHtml(const QString& title, const QStringList& lines) {
  QString html = QStringLiteral("<h2>%1</h2>\n").arg(title.toHtmlEscaped());
  const QString body = lines.join(QLatin1Char('\n')).trimmed();
  // A body that starts with "<" is taken as HTML and passed on unescaped; the author of such a
  // topic must escape signs himself.
  if (body.startsWith(QLatin1Char('<')))
    return html + body;
  // Plain text: blank lines part paragraphs; the lines of a paragraph flow together, so that it
  // wraps at the width of the viewer and not where the file's lines end.
  QStringList paragraph;
  // Closes the paragraph gathered so far. Several blank lines in a row add nothing, since an empty
  // paragraph is not written.
  auto flush = [&] {
    if (!paragraph.isEmpty())
      html += QStringLiteral("<p>%1</p>\n").arg(paragraph.join(QLatin1Char(' ')));
    paragraph.clear();
  };
  for (const QString& line : body.split(QLatin1Char('\n'))) {
    if (line.trimmed().isEmpty())
      flush();
    else
      paragraph << line.trimmed().toHtmlEscaped();
  }
  // The last paragraph has no blank line after it, because the body was trimmed.
  flush();
  return html;
}

} // namespace

THelpViewer::THelpViewer(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmHelp"));
  setModal(false);
  setWindowTitle(tr(kDefaultTitle));
  topicList = new QListWidget(this);
  topicList->setObjectName(QStringLiteral("lbTopics"));
  topicList->setMaximumWidth(220);
  browser = new QTextBrowser(this);
  browser->setObjectName(QStringLiteral("txtTopic"));
  // Links between topics are ours to follow; nothing in a help file opens files or other programs.
  browser->setOpenLinks(false);
  browser->setOpenExternalLinks(false);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(topicList);
  layout->addWidget(browser, 1);
  resize(640, 480);

  connect(topicList, &QListWidget::currentRowChanged, this, [this](int row) {
    // The row already shown is not rendered again, which would lose the reader's place in the
    // text.
    if (row >= 0 && row != current)
      ShowTopic(row);
  });
  connect(browser, &QTextBrowser::anchorClicked, this, &THelpViewer::FollowLink);
}

bool THelpViewer::LoadFile(const QString& path) {
  QFile file(path);
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
    return false;
  QString text = QString::fromUtf8(file.readAll());
  // Left in place, the byte order mark would keep a directive on the first line from being
  // recognised.
  if (text.startsWith(QChar(0xFEFF)))
    text.remove(0, 1);
  if (!LoadText(text))
    return false;
  fileName = path;
  return true;
}

bool THelpViewer::LoadText(const QString& text) {
  std::vector<TTopic> parsed;
  QString title = tr(kDefaultTitle);
  QStringList body;
  bool inTopic = false;
  // Turns the gathered lines into the HTML of the last topic. It must run before the next topic is
  // pushed, as it writes to parsed.back(). Lines gathered outside a topic are dropped.
  auto finish = [&] {
    if (inTopic)
      parsed.back().html = BodyToHtml(parsed.back().title, body);
    body.clear();
  };

  for (QString line : text.split(QLatin1Char('\n'))) {
    if (line.endsWith(QLatin1Char('\r')))
      line.chop(1);
    QString rest;
    // A doubled sign lets a body line begin with "@": "@@title" becomes the text "@title" and is
    // not read as a directive.
    if (line.startsWith(QStringLiteral("@@"))) {
      body << line.mid(1);
    } else if (IsDirective(line, QStringLiteral("@context"), rest)) {
      finish();
      const QString number = rest.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
      bool ok = false;
      const int context = number.toInt(&ok);
      // A missing, unreadable or negative number opens no topic, and the lines under it are
      // skipped until the next valid topic. Negative numbers are refused because -1 marks the
      // contents page.
      inTopic = ok && context >= 0;
      if (inTopic) {
        // "@context 12 Printing a report" gives the number 12 and the title "Printing a report".
        QString topicTitle = rest.mid(rest.indexOf(number) + number.size()).trimmed();
        if (topicTitle.isEmpty())
          topicTitle = tr("Topic %1").arg(context);
        parsed.push_back({context, topicTitle, QString()});
      }
    } else if (IsDirective(line, QStringLiteral("@contents"), rest)) {
      finish();
      inTopic = true;
      parsed.push_back({-1, rest.isEmpty() ? tr("Contents") : rest, QString()});
    } else if (IsDirective(line, QStringLiteral("@title"), rest)) {
      // Names the window, not a topic, so it does not end the topic around it. The last title that
      // is not empty wins.
      if (!rest.isEmpty())
        title = rest;
    } else if (inTopic) {
      body << line;
    }
  }
  finish();
  // Up to here only local variables have changed, so a text without topics leaves the loaded help
  // as it was.
  if (parsed.empty())
    return false;

  // Without a contents page of its own the file gets one listing every topic.
  const bool hasContents =
      std::any_of(parsed.begin(), parsed.end(), [](const TTopic& t) { return t.context < 0; });
  if (!hasContents) {
    QString html = QStringLiteral("<h2>%1</h2>\n<ul>\n").arg(tr("Contents").toHtmlEscaped());
    // The number is filled in before the title, so a "%1" inside a title is not taken for a place
    // to fill.
    for (const auto& topic : parsed)
      html += QStringLiteral("<li><a href=\"context:%1\">%2</a></li>\n")
                  .arg(topic.context)
                  .arg(topic.title.toHtmlEscaped());
    html += QStringLiteral("</ul>\n");
    parsed.insert(parsed.begin(), TTopic{-1, tr("Contents"), html});
  }

  topics = std::move(parsed);
  current = -1;
  setWindowTitle(title);
  {
    // Changing the rows could otherwise report a new current row and show a topic while the list
    // is only partly filled.
    const QSignalBlocker blocker(topicList);
    topicList->clear();
    for (const auto& topic : topics)
      topicList->addItem(topic.title);
  }
  return true;
}

int THelpViewer::IndexOfContext(int context) const {
  // When a context number occurs twice, the first topic in the file is the one found.
  for (size_t i = 0; i < topics.size(); ++i)
    if (topics[i].context == context)
      return int(i);
  return -1;
}

bool THelpViewer::ShowContext(int context) {
  // A negative number is never looked up, so asking for -1 shows the contents but still returns
  // false.
  const int index = context >= 0 ? IndexOfContext(context) : -1;
  if (index < 0) {
    ShowContents();
    return false;
  }
  ShowTopic(index);
  return true;
}

void THelpViewer::ShowContents() {
  // Each successful load leaves a contents entry, so this finds nothing only before the first one.
  const int index = IndexOfContext(-1);
  if (index >= 0)
    ShowTopic(index);
}

QString THelpViewer::CurrentText() const {
  return browser->toPlainText();
}

void THelpViewer::ShowTopic(int index) {
  if (index < 0 || index >= int(topics.size()))
    return;
  current = index;
  browser->setHtml(topics[index].html);
  // The row is set with signals held back, so that selecting it here does not come back through
  // the list's handler.
  const QSignalBlocker blocker(topicList);
  topicList->setCurrentRow(index);
}

void THelpViewer::FollowLink(const QUrl& url) {
  if (url.scheme() == QStringLiteral("context")) {
    bool ok = false;
    // For "context:12" the path is "12". A link with an unreadable number or another scheme does
    // nothing.
    const int context = url.path().toInt(&ok);
    if (ok)
      ShowContext(context);
  } else if (url.scheme() == QStringLiteral("contents")) {
    ShowContents();
  }
}
