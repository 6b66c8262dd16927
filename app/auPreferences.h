// "Preferences": the units and currency a new vehicle starts with, and the language of the
// interface, kept in the settings file beside the program (core/auSettings.h). A small dialog over
// the main window; a vehicle already stored keeps its own units, changed only in the vehicle
// window. The language takes effect at the next start, when every text is made anew.
#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;

class TfmPreferences : public QDialog {
  Q_OBJECT

public:
  // settingsPath: the settings file read at once and written by OK.
  explicit TfmPreferences(const QString& settingsPath, QWidget* parent = nullptr);

  QComboBox* cbDistUnit = nullptr;
  QComboBox* cbVolUnit = nullptr;
  QComboBox* cbEconUnit = nullptr;
  QComboBox* cbCurrency = nullptr;
  QComboBox* cbLanguage = nullptr; // "The system's" (no code), then each shipped language
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;

  // Stores the choice and closes; a currency that is no three-letter code is said and the dialog
  // stays open, on the currency.
  void accept() override;

private:
  QString settingsPath;
};
