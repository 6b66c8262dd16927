// What the tools that read the tables through Qt do before their QApplication is made.
#pragma once

#include "core/auLanguage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QtGlobal>
#include <iostream>

namespace rovanta::tools {

// Qt's own notices (about the environment of the display-less platform) are no business of a
// script reading our errors; only its critical messages pass.
inline void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::cerr << message.toStdString() << "\n";
}

// No window is shown: the tool runs without a display unless a platform is asked for, and only
// Qt's critical messages reach standard error.
inline void PrepareWindowlessTool() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietQtMessages);
}

// Once the application is made: messages and --help in the system's language (LANGUAGE, LANG).
// A tool run from a script follows its environment, not the preference of a data folder.
inline void UseSystemLanguage() {
  InstallTranslations(LanguageInUse(QString(), QLocale::system().uiLanguages()),
                      TranslationsFolder(QCoreApplication::applicationDirPath()));
}

} // namespace rovanta::tools
