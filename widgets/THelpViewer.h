// The in-program help window: a topic list beside a text browser, showing one topic of a help file
// (format in README.md, "Help file"). Non-modal; opened and reused by THelp.
#pragma once

#include <QDialog>
#include <QString>
#include <vector>

class QListWidget;
class QTextBrowser;
class QUrl;

class THelpViewer : public QDialog {
  Q_OBJECT

public:
  struct TTopic {
    int context = -1; // -1 for the contents page
    QString title;
    QString html;
  };

  explicit THelpViewer(QWidget* parent = nullptr);

  // Reads a help file; false (and nothing changed) when it cannot be read or holds no topic.
  bool LoadFile(const QString& path);
  // Parses help text; false when it holds no topic.
  bool LoadText(const QString& text);
  QString FileName() const { return fileName; }
  const std::vector<TTopic>& Topics() const { return topics; }

  // Shows the topic of that context number; an unknown number shows the contents. True when found.
  bool ShowContext(int context);
  void ShowContents();
  int CurrentContext() const { return current >= 0 ? topics[current].context : -1; }
  QString CurrentTitle() const { return current >= 0 ? topics[current].title : QString(); }
  QString CurrentText() const; // the shown topic as plain text

private:
  void ShowTopic(int index);
  void FollowLink(const QUrl& url);
  int IndexOfContext(int context) const;

  QListWidget* topicList = nullptr;
  QTextBrowser* browser = nullptr;
  std::vector<TTopic> topics;
  QString fileName;
  int current = -1;
};
