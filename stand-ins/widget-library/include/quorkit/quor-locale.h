// The wizard's language: a three-letter code ("enu", "ger", ...) chosen from the
// system locale through a map of system codes.
#pragma once

#include <QMap>
#include <QMutex>
#include <QString>

// Process-wide; every call is thread-safe.
class QuorLocale {
 public:
  static QuorLocale* getInstance();

  // Maps a system code ("de", "zh_TW") to a language code ("ger", "cht").
  void setLanguageMap(const QString& systemCode, const QString& languageCode);
  // The language code of the system locale: the map tried with the whole
  // locale name, then its language part; "enu" when neither is known. The
  // environment variable QUORKIT_LANGUAGE, when set, overrides the locale.
  QString getDefaultLanguage() const;

 private:
  QuorLocale();
  mutable QMutex mutex_;
  QMap<QString, QString> map_;
};
