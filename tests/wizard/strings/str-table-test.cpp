/*
 * Tests StrTable, the id-indexed arrays of keys (ktab) and source texts (stab) that LoadStr looks
 * up through the installed QTranslator in context "global". The suite setup runs once: it ensures
 * a core application, registers the translation resource, then initialises the table. A test may
 * install one translator, which TearDown removes so that later tests see the source texts again.
 * The checks cover key uniqueness, which ids share a text, the completeness of every .qm file,
 * escape handling and case-insensitive key lookup.
 */
#include "strings/str-table.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QTranslator>

#include <memory>

#include "tests/support/qt-app.h"

namespace {

// Language codes of the resources, each loaded as ":/<code>.qm". For "enu" every translation must
// equal its source text.
const char* const kLanguages[] = {"chs", "cht", "csy", "dan", "enu", "fre", "ger", "hun", "ita", "jpn", "krn",
                                  "nld", "nor", "plk", "ptb", "ptg", "rus", "spn", "sve", "tha", "trk"};

class StrTableTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    corvessa::testing::ensureCoreApp();
    registerTranslationResource();
    StrTable::InitStrTable();
  }
  void TearDown() override {
    if (installed_) QCoreApplication::removeTranslator(installed_.get());
  }
  void install(std::unique_ptr<QTranslator> t) {
    installed_ = std::move(t);
    ASSERT_TRUE(QCoreApplication::installTranslator(installed_.get()));
  }
  // Owns the translator installed by the current test. TearDown uninstalls it before it is
  // released.
  std::unique_ptr<QTranslator> installed_;
};

// Shared texts are what lets ids share translations; any other clash would be
// a copy-and-paste slip that merges two messages.
TEST_F(StrTableTest, KeysAreUniqueAndOnlyTheListedTextsAreShared) {
  QSet<QString> keys;
  QHash<QString, QList<int>> byText;
  for (int id = 0; id < StrTable::kCount; ++id) {
    // Keys are compared lower-cased, as LookupStrID ignores case, so two keys that differ only in
    // case collide here. byText groups the ids by their source text.
    keys.insert(QString::fromLatin1(StrTable::ktab[id]).toLower());
    byText[QString::fromUtf8(StrTable::stab[id])].append(id);
  }
  EXPECT_EQ(keys.size(), StrTable::kCount);
  // There are 394 distinct texts across kCount ids. Each group in expected lists its ids in
  // ascending order, since ids are appended in order, and the groups are sorted.
  EXPECT_EQ(byText.size(), 394);
  QList<QList<int>> shared;
  for (const auto& ids : byText)
    if (ids.size() > 1) shared.append(ids);
  std::sort(shared.begin(), shared.end());
  const QList<QList<int>> expected = {{8, 171},   {65, 67},   {77, 78},   {155, 175}, {194, 362},
                                      {231, 356}, {243, 298}, {253, 254}, {255, 360}, {258, 376},
                                      {259, 405}, {274, 275}, {377, 379}};
  EXPECT_EQ(shared, expected);
}

TEST_F(StrTableTest, EveryTranslationFileTranslatesEverySourceText) {
  for (const char* language : kLanguages) {
    SCOPED_TRACE(language);
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/%1.qm").arg(QLatin1String(language))));
    for (int id = 0; id < StrTable::kCount; ++id) {
      // QTranslator::translate returns an empty string when it has no entry, so an empty result
      // means the translation is missing.
      const QString translated = translator.translate("global", StrTable::stab[id]);
      EXPECT_FALSE(translated.isEmpty()) << "id " << id;
      if (QLatin1String(language) == QLatin1String("enu")) {
        EXPECT_EQ(translated, QString::fromUtf8(StrTable::stab[id]));
      }
      // A placeholder lost in translation would drop a value the caller fills in.
      for (const char* ph : {"%1", "%2", "%3"}) {
        // Each of %1, %2 and %3 must appear in the translation exactly when it appears in the
        // source.
        EXPECT_EQ(translated.contains(QLatin1String(ph)), QString::fromUtf8(StrTable::stab[id]).contains(QLatin1String(ph)))
            << "id " << id << " " << ph;
      }
    }
  }
}

// A text left in English is a text a user of that language cannot read. Names
// stay as they are everywhere; beyond them a language may keep only the few
// words it shares with English ("Status", "Volume", "Data" ...).
TEST_F(StrTableTest, TranslationsLeaveOnlyNamesAndAFewSharedWordsInEnglish) {
  const QSet<QString> names = {"Corvessa Cloud", "Corvessa Vault", "Corvessa Manager", "Corvessa Recovery",
                               "Corvessa Recovery Tool", "Recovery Tool", "Nimbra Object Storage", "Amazon S3",
                               "PC/Mac", "MD RAID", "OK", ":"};
  // Each language may leave at most 15 distinct non-name texts unchanged. The contains check
  // counts a repeated text only once.
  constexpr int kSharedWordsAtMost = 15;
  for (const char* language : kLanguages) {
    if (QLatin1String(language) == QLatin1String("enu")) continue;
    SCOPED_TRACE(language);
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/%1.qm").arg(QLatin1String(language))));
    QStringList untranslated;
    for (int id = 0; id < StrTable::kCount; ++id) {
      const QString source = QString::fromUtf8(StrTable::stab[id]);
      if (!names.contains(source) && translator.translate("global", StrTable::stab[id]) == source &&
          !untranslated.contains(source))
        untranslated.append(source);
    }
    EXPECT_LE(untranslated.size(), kSharedWordsAtMost) << untranslated.join(QLatin1String(" | ")).toStdString();
  }
}

TEST_F(StrTableTest, LoadStrFollowsTheInstalledTranslator) {
  EXPECT_EQ(StrTable::LoadStr(299), QStringLiteral("Cancel"));
  auto ger = std::make_unique<QTranslator>();
  ASSERT_TRUE(ger->load(QStringLiteral(":/ger.qm")));
  install(std::move(ger));
  EXPECT_EQ(StrTable::LoadStr(299), QStringLiteral("Abbrechen"));
  // Ids 274 and 275 share a source text, so they also translate alike. Ids outside 0 to kCount-1
  // give an empty string.
  EXPECT_EQ(StrTable::LoadStr(274), StrTable::LoadStr(275));
  EXPECT_EQ(StrTable::LoadStr(-1), QString());
  EXPECT_EQ(StrTable::LoadStr(StrTable::kCount), QString());
}

TEST_F(StrTableTest, TheQuotedTextsHold) {
  EXPECT_EQ(StrTable::LoadStr(155), QStringLiteral("Corvessa Recovery Tool"));
  EXPECT_EQ(StrTable::LoadStr(306), QStringLiteral("OK"));
  EXPECT_EQ(StrTable::LoadStr(310), QStringLiteral(":"));
  // Texts 114 and 328 end in the single ellipsis character U+2026, while 241 is checked with three
  // dots.
  EXPECT_TRUE(StrTable::LoadStr(114).endsWith(QChar(0x2026)));
  EXPECT_TRUE(StrTable::LoadStr(328).endsWith(QChar(0x2026)));
  EXPECT_EQ(StrTable::LoadStr(241).arg(42), QStringLiteral("Restoring... (42%)"));
}

// A translator that answers with escape sequences, as a translation file may.
class EscapingTranslator : public QTranslator {
 public:
  // Answers only "Waiting..." in context "global", returning literal backslash sequences. Every
  // other lookup returns an empty string, meaning no translation. isEmpty reports false so the
  // translator presents itself as having content.
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (QLatin1String(context) == QLatin1String("global") && QLatin1String(source) == QLatin1String("Waiting..."))
      return QStringLiteral("one\\ntwo\\tthree\\\\x");
    return QString();
  }
  bool isEmpty() const override { return false; }
};

TEST_F(StrTableTest, BackslashNAndTBecomeLineFeedAndTab) {
  install(std::make_unique<EscapingTranslator>());
  // Only \n and \t become control characters; the pair of backslashes before x is left as two
  // backslashes.
  EXPECT_EQ(StrTable::LoadStr(51), QStringLiteral("one\ntwo\tthree\\\\x"));
}

TEST_F(StrTableTest, LookupStrIdIgnoresCase) {
  struct Case {
    const char* key;
    int id;
  } cases[] = {{"BTN_OK", 306}, {"btn_ok", 306}, {"Btn_Previous", 0}, {"summary_restore_system_volumes", 405},
               {"ERR_OS_VERSION_UNREADABLE", 406}, {"", -1}, {"no_such_key", -1}};
  // Keys match whatever their case, and id 0 is a valid result. Unknown keys give -1.
  for (const auto& c : cases) EXPECT_EQ(StrTable::LookupStrID(QString::fromLatin1(c.key)), c.id) << c.key;
}

}  // namespace
