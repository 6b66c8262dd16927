// The About window: product name, version, the maker's web site and support address, and the
// legal notice. Shown in the main window's container like every other child window.
#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;
class QPushButton;
class TTitleStrip;

class TfmAbout : public QWidget {
  Q_OBJECT

public:
  static constexpr const char* WebSite = "https://www.rovanta.example";
  static constexpr const char* SupportAddress = "support@rovanta.example";

  explicit TfmAbout(QWidget* parent = nullptr);

  // The little car drawn beside the product name.
  static QPixmap Picture(int size);

  TTitleStrip* pnlCaption = nullptr;
  QLabel* imgLogo = nullptr;
  QLabel* lblProduct = nullptr;
  QLabel* lblVersion = nullptr;
  QLabel* lblWebSite = nullptr;
  QLabel* lblEmail = nullptr;
  QLabel* lblDataFolder = nullptr; // the folder of the tables in use
  QLabel* lblLegal = nullptr;
  QPushButton* btnClose = nullptr;

public slots:
  void btnCloseClick();
};
