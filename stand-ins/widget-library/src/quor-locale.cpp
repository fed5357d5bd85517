/*
 * Maps the system locale to the kit's three-letter language codes: the constructor seeds a
 * built-in table, setLanguageMap adds or overrides entries under a mutex, and getDefaultLanguage
 * looks up the full locale name before its language part.
 */
#include "quorkit/quor-locale.h"

#include <QLocale>

QuorLocale* QuorLocale::getInstance() {
  static QuorLocale instance;
  return &instance;
}

QuorLocale::QuorLocale() {
  // The kit's own knowledge of system codes; the wizard adds its own on top.
  const char* const pairs[][2] = {
      {"en", "enu"},    {"zh_CN", "chs"}, {"zh_TW", "cht"}, {"zh_HK", "cht"}, {"cs", "csy"}, {"da", "dan"},
      {"hu", "hun"},    {"it", "ita"},    {"ja", "jpn"},    {"ko", "krn"},    {"nl", "nld"}, {"nb", "nor"},
      {"no", "nor"},    {"pl", "plk"},    {"pt_BR", "ptb"}, {"pt", "ptg"},    {"ru", "rus"}, {"sv", "sve"},
      {"th", "tha"},    {"tr", "trk"},    {"zh", "chs"}};
  for (const auto& p : pairs) map_.insert(QString::fromLatin1(p[0]), QString::fromLatin1(p[1]));
}

void QuorLocale::setLanguageMap(const QString& systemCode, const QString& languageCode) {
  QMutexLocker lock(&mutex_);
  map_[systemCode] = languageCode;
}

QString QuorLocale::getDefaultLanguage() const {
  const QByteArray forced = qgetenv("QUORKIT_LANGUAGE");
  if (!forced.isEmpty()) return QString::fromLatin1(forced);
  const QString name = QLocale::system().name();  // "de_DE", "C"
  const QString language = name.section('_', 0, 0);
  QMutexLocker lock(&mutex_);
  // Example: "pt_BR" matches as a whole and gives "ptb"; "pt_PT" matches only through "pt" and
  // gives "ptg"; "C" matches nothing and gives "enu".
  if (map_.contains(name)) return map_.value(name);
  if (map_.contains(language)) return map_.value(language);
  return QStringLiteral("enu");
}
