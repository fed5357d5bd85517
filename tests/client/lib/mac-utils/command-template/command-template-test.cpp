// Every row of the command template table, filled with hostile texts where a
// slot is quoted, and the refusals of arguments that would change a command.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "executor/executor.h"
#include "kit/test-hooks.h"
#include "mac-utils/command-template/command-template.h"
#include "tests/support/temp-dir.h"

namespace {

// Quotes, a command substitution, backquotes, double quotes, blanks, a line
// feed and a glob: the shell must hand all of it over as one word.
const std::string kHostile = "it's; $(touch PWNED) `touch PWNED2` \"q\" a  b\n*";
// The expected shell form of kHostile: each single quote becomes '\'' (close the quote, an escaped
// quote, reopen), and everything else stays as it is because nothing else is special inside single
// quotes. For example, it's inside a slot becomes 'it'\''s'.
const std::string kHostileQuoted = "it'\\''s; $(touch PWNED) `touch PWNED2` \"q\" a  b\n*";
// A well-formed volume UUID in upper-case hex, used for the editor-script slots that refuse texts
// such as "A/B" or a line feed.
const std::string kUuid = "0A1B2C3D-4E5F-6789-ABCD-EF0123456789";

// One template: the key and arguments given to fill, the exact text it must return, and the
// per-slot texts checked after the shell has run the line.
struct Row {
  std::string key;
  std::vector<std::string> args;
  std::string expected;
  // What the tool must receive for each slot, once the shell has read the line.
  std::vector<std::string> intended;
};

// Built once on first call as a function-local static and shared by the exact-text test and the
// shell test.
const std::vector<Row>& rows() {
  // Unquoted slots such as disk3s1 appear bare, and the partition-disk word list is pasted
  // unchanged. The count slot of create-file shows number normalisation: "0010" is filled as "10".
  static const std::vector<Row> table = {
    {"attach-img", {"disk3s1"}, std::string("hdiutil attach -plist ") + "disk3s1" + " -nobrowse",
     {"disk3s1"}},
    {"detach-img", {kHostile}, std::string("hdiutil detach '") + kHostileQuoted + "'",
     {kHostile}},
    {"hdiutil-attach", {kHostile}, std::string("hdiutil attach -imagekey diskimage-class=CRawDiskImage -nomount '") + kHostileQuoted + "' -plist",
     {kHostile}},
    {"hdiutil-detach", {"disk3s1"}, std::string("hdiutil detach -force ") + "disk3s1",
     {"disk3s1"}},
    {"create-image", {"100m", kHostile, kHostile}, std::string("hdiutil create -size ") + "100m" + " -volname '" + kHostileQuoted + "' -layout ISOCD -fs HFS+ -type UDTO -ov '" + kHostileQuoted + "'",
     {"100m", kHostile, kHostile}},
    {"attach-image", {kHostile}, std::string("hdiutil attach -kernel -readwrite -plist '") + kHostileQuoted + "'",
     {kHostile}},
    {"mount", {}, std::string("mount"),
     {}},
    {"mount-disk", {"disk3s1"}, std::string("diskutil mount ") + "disk3s1",
     {"disk3s1"}},
    {"mount-disk-readonly", {"disk3s1"}, std::string("diskutil mount readonly ") + "disk3s1",
     {"disk3s1"}},
    {"unmount", {kHostile}, std::string("diskutil unmount '") + kHostileQuoted + "'",
     {kHostile}},
    {"unmount-disk", {kHostile}, std::string("diskutil unmountDisk '") + kHostileQuoted + "'",
     {kHostile}},
    {"force-unmount", {kHostile}, std::string("diskutil unmount force '") + kHostileQuoted + "'",
     {kHostile}},
    {"force-unmount-disk", {kHostile}, std::string("diskutil unmountDisk force '") + kHostileQuoted + "'",
     {kHostile}},
    {"eject-disk", {kHostile}, std::string("diskutil eject '") + kHostileQuoted + "'",
     {kHostile}},
    {"format-disk", {kHostile, "disk4"}, std::string("diskutil eraseDisk JHFS+ '") + kHostileQuoted + "' " + "disk4",
     {kHostile, "disk4"}},
    {"update-hfs-uuid", {kHostile}, std::string("/System/Library/Filesystems/hfs.fs/Contents/Resources/hfs.util -s '") + kHostileQuoted + "'",
     {kHostile}},
    {"get-disk-info", {kHostile}, std::string("diskutil info -plist '") + kHostileQuoted + "'",
     {kHostile}},
    {"rename-volume", {kHostile, kHostile}, std::string("diskutil renameVolume '") + kHostileQuoted + "' '" + kHostileQuoted + "'",
     {kHostile, kHostile}},
    {"enable-ownership", {kHostile}, std::string("diskutil enableOwnership '") + kHostileQuoted + "'",
     {kHostile}},
    {"list-disk", {}, std::string("diskutil list -plist"),
     {}},
    {"list-one-disk", {kHostile}, std::string("diskutil list -plist '") + kHostileQuoted + "'",
     {kHostile}},
    {"list-physical-disk", {}, std::string("diskutil list -plist physical"),
     {}},
    {"add-volume", {kHostile, kHostile}, std::string("diskutil apfs addVolume '") + kHostileQuoted + "' APFS '" + kHostileQuoted + "'",
     {kHostile, kHostile}},
    {"delete-volume", {kHostile}, std::string("diskutil apfs deleteVolume '") + kHostileQuoted + "'",
     {kHostile}},
    {"partition-disk", {"disk4 GPT", "APFS 'Data' 1000000000B JHFS+ 'It'\\''s' 500B "}, std::string("diskutil partitionDisk ") + "disk4 GPT" + " " + "APFS 'Data' 1000000000B JHFS+ 'It'\\''s' 500B ",
     {"disk4 GPT", "APFS 'Data' 1000000000B JHFS+ 'It'\\''s' 500B "}},
    {"list-apfs-disk", {}, std::string("diskutil apfs list -plist"),
     {}},
    {"create-container", {kHostile}, std::string("diskutil apfs createContainer '") + kHostileQuoted + "'",
     {kHostile}},
    {"list-apfs-vg", {}, std::string("diskutil apfs listvolumegroups -plist"),
     {}},
    {"list-one-apfs-vg", {kHostile}, std::string("diskutil apfs listvolumegroups -plist '") + kHostileQuoted + "'",
     {kHostile}},
    {"list-one-apfs-disk", {kHostile}, std::string("diskutil apfs list -plist '") + kHostileQuoted + "'",
     {kHostile}},
    {"list-snaphot-detail", {kHostile}, std::string("diskutil apfs listsnapshots '") + kHostileQuoted + "'",
     {kHostile}},
    {"list-snaphot-detail-plist", {kHostile}, std::string("diskutil apfs listsnapshots -plist '") + kHostileQuoted + "'",
     {kHostile}},
    {"log-show-with-filter", {"1700000000", "1700003600"}, std::string("log show --start '@") + "1700000000" + "' --end '@" + "1700003600" + "' | grep -v 'diskarbitrationd.*private'| grep 'disk\\|ekwk\\|Error'",
     {"1700000000", "1700003600"}},
    {"log-show-with-start-end", {kHostile, kHostile}, std::string("log show --start '@") + kHostileQuoted + "' --end '@" + kHostileQuoted + "'",
     {kHostile, kHostile}},
    {"log-show-shutdown-cause", {}, std::string("log show --predicate 'eventMessage contains \"Previous shutdown cause\"' --last 10m"),
     {}},
    {"log-show-service-crash", {}, std::string("log show --last 10m | grep 'crash' | grep 'corvessaagentdaemon'"),
     {}},
    {"log-show-service-kill", {}, std::string("log show --last 10m | grep 'corvessaagentdaemon' | grep 'PID'"),
     {}},
    {"get-shutdown-time", {}, std::string("last -2 shutdown"),
     {}},
    {"get-power-config", {}, std::string("pmset -g"),
     {}},
    {"get-hw-info", {}, std::string("system_profiler SPHardwareDataType"),
     {}},
    {"list-panic-diag-files", {}, std::string("ls /Library/Logs/DiagnosticReports/*.panic"),
     {}},
    {"list-daemon-diag-files", {}, std::string("ls /Library/Logs/DiagnosticReports/reruvizurovurirazad*"),
     {}},
    {"get-folder-use-size", {kHostile}, std::string("du -h -d 2 '") + kHostileQuoted + "'",
     {kHostile}},
    {"get-volume-use-size", {kHostile}, std::string("df -h '") + kHostileQuoted + "'",
     {kHostile}},
    {"add-fstab-default-mount-entry", {kUuid}, std::string("echo ':g/\\/Library\\/Quorvane\\/Corvessa\\/Corvessa_target/d\nGA\nUUID=") + kUuid + " /Library/Quorvane/Corvessa/Corvessa_target apfs noauto,nobrowse\x1b" ":wq\n' | vifs",
     {kUuid}},
    {"delete-fstab-default-mount-entry", {kUuid}, std::string("echo ':g/UUID=") + kUuid + "/d\n:wq\n' | vifs",
     {kUuid}},
    {"gzip", {kHostile}, std::string("gzip -f '") + kHostileQuoted + "'",
     {kHostile}},
    {"fsck", {kHostile}, std::string("fsck_apfs -ln '") + kHostileQuoted + "'",
     {kHostile}},
    {"fsck_quick", {kHostile}, std::string("fsck_apfs -lnq '") + kHostileQuoted + "'",
     {kHostile}},
    {"fsck_no_snapshot", {kHostile}, std::string("fsck_apfs -lnS '") + kHostileQuoted + "'",
     {kHostile}},
    {"get-boot", {}, std::string("bless --getBoot"),
     {}},
    {"lsof-volume", {kHostile}, std::string("lsof +f -- '/dev/") + kHostileQuoted + "'",
     {kHostile}},
    {"lsof-mount-path", {kHostile}, std::string("lsof +f -- '") + kHostileQuoted + "'",
     {kHostile}},
    {"rsync-folder", {kHostile, kHostile}, std::string("rsync -a '") + kHostileQuoted + "/' '" + kHostileQuoted + "'",
     {kHostile, kHostile}},
    {"get-disk-usage", {kHostile}, std::string("du -s '") + kHostileQuoted + "'",
     {kHostile}},
    {"asr", {kHostile, kHostile}, std::string("asr restore --source '") + kHostileQuoted + "' --target '" + kHostileQuoted + "' --erase --noprompt --puppetstring --no-personalization --no-bless",
     {kHostile, kHostile}},
    {"asr-to", {kHostile, kHostile, kHostile}, std::string("asr restore --source '") + kHostileQuoted + "' --target '" + kHostileQuoted + "' --toSnapshot '" + kHostileQuoted + "' --erase --noprompt --puppetstring --no-personalization --no-bless",
     {kHostile, kHostile, kHostile}},
    {"asr-from-to", {kHostile, kHostile, kHostile, kHostile}, std::string("asr restore --source '") + kHostileQuoted + "' --target '" + kHostileQuoted + "' --fromSnapshot '" + kHostileQuoted + "' --toSnapshot '" + kHostileQuoted + "' --erase --noprompt --puppetstring --no-personalization --no-bless",
     {kHostile, kHostile, kHostile, kHostile}},
    {"create-file", {kHostile, "4096", "0010"}, std::string("dd if=/dev/zero of='") + kHostileQuoted + "' bs=" + "4096" + " count=" + "10",
     {kHostile, "4096", "10"}},
    {"get-login-user", {}, std::string("last | grep 'logged in' | cut -d ' ' -f1 | sort | uniq"),
     {}},
    {"get-time-machine-flag", {kHostile}, std::string("sudo -H -u '") + kHostileQuoted + "' bash -c 'defaults read com.apple.TimeMachine DoNotOfferNewDisksForBackup'",
     {kHostile}},
    {"set-time-machine-flag", {kHostile, "-1"}, std::string("sudo -H -u '") + kHostileQuoted + "' bash -c 'defaults write com.apple.TimeMachine DoNotOfferNewDisksForBackup -int " + "-1" + "'",
     {kHostile, "-1"}},
    {"disable-spotlight", {kHostile}, std::string("mdutil -i off -d '") + kHostileQuoted + "'",
     {kHostile}},
    {"disable-tmutil-volume", {kHostile}, std::string("tmutil addexclusion -v '") + kHostileQuoted + "'",
     {kHostile}},
    {"get-boot-security-level", {}, std::string("system_profiler SPiBridgeDataType"),
     {}},
    {"get-console-user", {}, std::string("ls -l /dev/console | awk '{print $3}'"),
     {}},
    {"open-migration-assistant", {}, std::string("open \"/System/Applications/Utilities/Migration Assistant.app\""),
     {}},
    {"monitor-specified-process", {kHostile}, std::string("ps aux | grep '") + kHostileQuoted + "' | grep -v grep",
     {kHostile}},
    {"launch-browser", {kHostile}, std::string("open '") + kHostileQuoted + "'",
     {kHostile}},
    {"zprint", {}, std::string("zprint | grep com.corvessa.recovery.kext"),
     {}},
  };
  // Returned by reference, so no caller may keep a copy of a row past a change to the table.
  return table;
}

// Goes through the singleton's string API, which returns the KEY_ERROR text both for an unknown
// key and for refused arguments. The argument list defaults to empty for keys without slots.
std::string fill(const std::string& key, const std::vector<std::string>& args = {}) {
  return CommandTemplate::getInstance()->getFilledCommand(key, args);
}

// The set removes duplicate keys, so two rows with the same key would leave fewer than 70 and fail
// the last check even if every text matched.
TEST(CommandTemplate, EveryRowFillsToItsExactText) {
  std::set<std::string> keys;
  for (const Row& row : rows()) {
    keys.insert(row.key);
    EXPECT_EQ(fill(row.key, row.args), row.expected) << row.key;
  }
  // Counts the distinct keys in the table.
  EXPECT_EQ(keys.size(), 70u);
}

// This path gives the bare error text and writes nothing to the log, unlike the optional-returning
// fill below.
TEST(CommandTemplate, UnknownKeyGivesTheErrorTextWithoutLogging) {
  kit::testing::LogCapture log;
  // The literal shows the value of KEY_ERROR, which callers may compare against.
  EXPECT_EQ(fill("no-such-key"), "key_error_on_command_template");
  // Lookup is case-sensitive, so "Mount" does not match "mount".
  EXPECT_EQ(fill("Mount"), CommandTemplate::KEY_ERROR);
  EXPECT_EQ(fill(""), CommandTemplate::KEY_ERROR);
  EXPECT_TRUE(log.lines().empty());
}

// The member fill returns nullopt for an unknown key and for refused arguments, logging one line
// each time.
TEST(CommandTemplate, FillGivesNothingWhereTheTextWouldBeTheErrorText) {
  const CommandTemplate* table = CommandTemplate::getInstance();
  kit::testing::LogCapture log;
  EXPECT_EQ(table->fill("no-such-key"), std::nullopt);
  EXPECT_EQ(log.count("cannot fill command template 'no-such-key'"), 1u);
  EXPECT_EQ(table->fill("mount-disk", {"disk3; id"}), std::nullopt);
  // Accepted arguments come back wrapped in the optional.
  EXPECT_EQ(table->fill("mount-disk", {"disk3"}), std::optional<std::string>("diskutil mount disk3"));
}

// The fstab editor scripts are echoed into vifs, so their line feeds, escape byte and escaped
// slashes must reach the output untouched.
TEST(CommandTemplate, SpecialCharactersOfTheTemplatesStay) {
  const std::string add = fill("add-fstab-default-mount-entry", {kUuid});
  // The three line feeds are the ones after "/d", after "GA" and after ":wq".
  EXPECT_EQ(std::count(add.begin(), add.end(), '\n'), 3);
  // The first "nobrowse" must be followed directly by the escape byte and ":wq", with nothing
  // inserted between them.
  EXPECT_EQ(add.find("nobrowse\x1b:wq\n"), add.find("nobrowse"));
  EXPECT_NE(add.find("\\/Library\\/Quorvane\\/"), std::string::npos);
  EXPECT_EQ(fill("get-boot"), "bless --getBoot");
  EXPECT_EQ(fill("list-apfs-disk"), "diskutil apfs list -plist");
  EXPECT_EQ(fill("zprint"), std::string("zprint | grep ") + CommandTemplate::KEXT_BUNDLE_ID);
}

// Each refusal must give KEY_ERROR and exactly one log line naming the key. The accepted cases at
// the end mark the boundaries of each rule.
TEST(CommandTemplate, RefusesArgumentsThatWouldChangeTheCommand) {
  struct Case {
    std::string key;
    std::vector<std::string> args;
  } cases[] = {
      // Wrong number of arguments.
      {"detach-img", {}},
      {"detach-img", {"a", "b"}},
      {"list-disk", {"disk3"}},
      {"asr-from-to", {"a", "b", "c"}},
      // Unquoted slots take one conservative word.
      {"mount-disk", {"disk3; reboot"}},
      {"mount-disk", {"disk3 disk4"}},
      {"mount-disk", {"$(id)"}},
      {"mount-disk", {"`id`"}},
      {"mount-disk", {"disk3\n"}},
      {"mount-disk", {"disk3|cat"}},
      {"mount-disk", {"disk3&"}},
      {"mount-disk", {">x"}},
      {"mount-disk", {"disk*"}},
      {"mount-disk", {"~root"}},
      {"mount-disk", {"'disk3'"}},
      {"hdiutil-detach", {"disk3 -quiet; id"}},
      {"format-disk", {"Name", "disk4 && id"}},
      {"create-image", {"1m;id", "v", "f"}},
      // An empty text would vanish and shift the tool's words.
      {"hdiutil-detach", {""}},
      {"attach-img", {""}},
      {"create-image", {"", "v", "f"}},
      {"format-disk", {"Name", ""}},
      // Word lists: bare or single-quoted words only.
      {"partition-disk", {"disk4 GPT; id", ""}},
      {"partition-disk", {"disk4 GPT", "APFS 'Data 100B"}},
      {"partition-disk", {"disk4 GPT", "APFS \"Data\" 100B"}},
      {"partition-disk", {"disk4 GPT", "APFS Data\\ x 100B"}},
      {"partition-disk", {"disk4 GPT", "APFS 'a' 1B\nid"}},
      // Editor scripts: a volume UUID only.
      {"add-fstab-default-mount-entry", {"ABC\n:!sh"}},
      {"delete-fstab-default-mount-entry", {"A/B"}},
      {"delete-fstab-default-mount-entry", {""}},
      // Numbers.
      {"create-file", {"f", "12a", "1"}},
      {"create-file", {"f", "", "1"}},
      {"create-file", {"f", "-1", "1"}},
      {"create-file", {"f", " 12", "1"}},
      {"create-file", {"f", "18446744073709551616", "1"}},
      {"set-time-machine-flag", {"user", "2147483648"}},
      {"set-time-machine-flag", {"user", "1; id"}},
      // A zero byte would cut the command short.
      {"detach-img", {std::string("a\0b", 3)}},
  };
  // A fresh LogCapture per case makes the count of 1 apply to that case alone.
  for (const Case& c : cases) {
    kit::testing::LogCapture log;
    EXPECT_EQ(fill(c.key, c.args), CommandTemplate::KEY_ERROR) << c.key;
    EXPECT_EQ(log.count("cannot fill command template '" + c.key + "'"), 1u) << c.key;
  }
  // The edges of what is accepted.
  EXPECT_EQ(fill("mount-disk", {"/dev/disk3s1"}), "diskutil mount /dev/disk3s1");
  // The accepted character set for a bare word: letters, digits and / _ - . + : , = @ %.
  EXPECT_EQ(fill("attach-img", {"/a/b_c-1.2+x:y,z=w@v%u"}), "hdiutil attach -plist /a/b_c-1.2+x:y,z=w@v%u -nobrowse");
  // An empty word list is allowed and leaves the blank after "GPT" in place.
  EXPECT_EQ(fill("partition-disk", {"disk4 GPT", ""}), "diskutil partitionDisk disk4 GPT ");
  // 18446744073709551615 is 2^64 − 1, the largest value accepted for this slot; one more, as in
  // the refused case, overflows 64 bits.
  EXPECT_EQ(fill("create-file", {"f", "18446744073709551615", "0"}),
            "dd if=/dev/zero of='f' bs=18446744073709551615 count=0");
  // The flag slot spans the 32-bit signed range: −2^31 is accepted, while 2^31 (2147483648) is
  // refused above.
  EXPECT_EQ(fill("set-time-machine-flag", {"u", "-2147483648"}),
            "sudo -H -u 'u' bash -c 'defaults write com.apple.TimeMachine DoNotOfferNewDisksForBackup -int "
            "-2147483648'");
}

// Splits a line the way /bin/sh does for the simple forms in the templates:
// blanks separate words, single and double quotes group them.
std::vector<std::string> shellWords(const std::string& line) {
  // Only blanks split words. Line feeds and backslashes are kept as ordinary characters, so this
  // splitter fits only lines without escapes, such as the marked templates that intendedWords
  // passes in.
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  char quote = 0;
  for (char c : line) {
    if (quote) {
      if (c == quote)
        quote = 0;
      else
        word += c;
    } else if (c == '\'' || c == '"') {
      // The quote character itself is dropped. Text up to the matching quote joins the word,
      // including blanks and the other quote kind.
      quote = c;
      // Set here so that an empty quoted pair such as '' still yields an empty word.
      inWord = true;
    } else if (c == ' ') {
      // Runs of blanks produce no empty words, because a word is pushed only when one was started.
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  // Pushes the last word, since a line need not end in a blank.
  if (inWord) words.push_back(word);
  return words;
}

// The words a tool must receive: the template's words, each slot replaced by
// the intended text.
std::vector<std::string> intendedWords(const Row& row, std::string templateText) {
  // Control character 1 marks a slot, as set up by the shell test.
  const std::string marker = "\x01";
  // Split before any substitution, so the hostile texts' own quotes and blanks cannot affect how
  // the words are split.
  std::vector<std::string> words = shellWords(templateText);
  size_t next = 0;
  // A word may hold a marker amid fixed text, such as "of=", "@" or "/dev/". The intended text is
  // spliced in place, and slots are consumed in left-to-right order. Calling .at throws if there
  // are more markers than intended texts.
  for (std::string& word : words) {
    size_t at;
    while ((at = word.find(marker)) != std::string::npos) word.replace(at, 1, row.intended.at(next++));
  }
  return words;
}

// The output of the scripted tools ends every word with a zero byte, so text after the last zero
// would be dropped. There is never such text here.
std::vector<std::string> splitAtZero(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (c == '\0') {
      words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  return words;
}

class CommandTemplateShell : public ::testing::Test {
 protected:
  // Writes one script per tool into the temporary directory. Each prints the basename of $0 and
  // then each argument, every one followed by a zero byte, so the test sees exactly the words the
  // shell passed.
  void SetUp() override {
    ASSERT_TRUE(dir_.ok());
    // Each stand-in tool prints its name and arguments, separated by zero bytes.
    for (const char* tool : {"hdiutil", "diskutil", "log", "du", "df", "gzip", "fsck_apfs", "lsof", "rsync", "asr",
                             "dd", "sudo", "mdutil", "tmutil", "open"}) {
      std::string path = dir_ / tool;
      std::ofstream(path) << "#!/bin/sh\nfor a in \"${0##*/}\" \"$@\"; do printf '%s\\0' \"$a\"; done\n";
      ASSERT_EQ(chmod(path.c_str(), 0755), 0);
    }
    oldPath_ = getenv("PATH") ? getenv("PATH") : "";
    // Prepending the directory makes the shell find these scripts before any real tool of the same
    // name.
    setenv("PATH", (dir_.path() + ":" + oldPath_).c_str(), 1);
    // On success getcwd returns the buffer it was given, so the comparison checks that the call
    // succeeded.
    ASSERT_EQ(getcwd(oldCwd_, sizeof(oldCwd_)), oldCwd_);
    // Working inside the temporary directory means any PWNED file made by a substitution would
    // appear there, where the final stat checks look.
    ASSERT_EQ(chdir(dir_.path().c_str()), 0);
  }
  // PATH and the working directory are restored before the directory is removed, so later tests
  // never run the scripts or stand in a deleted directory.
  void TearDown() override {
    setenv("PATH", oldPath_.c_str(), 1);
    ASSERT_EQ(chdir(oldCwd_), 0);
    ASSERT_TRUE(dir_.remove());
  }

  TempDir dir_{"command-template-test"};
  std::string oldPath_;
  char oldCwd_[4096];
};

// Rows are skipped if they have no slots, use the caller-quoted partition list, contain a pipe
// (whose output would come from grep), or start with a tool that has no script. Every other row is
// run through the shell.
TEST_F(CommandTemplateShell, EachQuotedArgumentReachesTheToolAsOneWord) {
  // The templates again, with every slot marked, to know the words to expect.
  const std::set<std::string> tools = {"hdiutil", "diskutil", "log",   "du",  "df",   "gzip",   "fsck_apfs", "lsof",
                                       "rsync",   "asr",      "dd",    "sudo", "mdutil", "tmutil", "open"};
  Executor executor;
  int ran = 0;
  for (const Row& row : rows()) {
    if (row.args.empty() || row.key == "partition-disk" || row.expected.find('|') != std::string::npos) continue;
    // The first word of the expected text decides the tool. For example, "diskutil mount disk3s1"
    // runs, while "mount" and "zprint | ..." are skipped.
    if (!tools.count(row.expected.substr(0, row.expected.find(' ')))) continue;
    // The template with each slot as a marker: fill a copy of the row whose
    // slots all take plain words, then swap those words for markers.
    std::vector<std::string> plain;
    // Gives values such as 907531, 917531 and 927531. They start with 9, so number normalisation
    // leaves them unchanged. They are digits only, so every slot kind accepts them, and each is
    // distinct, so find locates each one's own slot.
    for (size_t i = 0; i < row.args.size(); ++i) plain.push_back("9" + std::to_string(i) + "7531");
    std::string marked = CommandTemplate::getInstance()->getFilledCommand(row.key, plain);
    ASSERT_NE(marked, CommandTemplate::KEY_ERROR) << row.key;
    // Each plain value is replaced by the marker, giving the template's word shape with slots
    // marked.
    for (const std::string& p : plain) marked.replace(marked.find(p), p.size(), "\x01");

    // The real filled line, with hostile texts, goes through the shell. The exit code must be 0,
    // and the printed words must equal the template words with the intended texts spliced in.
    CmdResult r = executor.executeCmd(fill(row.key, row.args), 1, 5, false);
    ASSERT_EQ(r.code, 0) << row.key << ": " << r.errorOutput;
    EXPECT_EQ(splitAtZero(r.output), intendedWords(row, marked)) << row.key;
    ++ran;
  }
  // Guards against the filters skipping so many rows that the loop proves little.
  EXPECT_GE(ran, 40);

  // A word list keeps the caller's own quoting.
  CmdResult r = executor.executeCmd(fill("partition-disk", {"disk4 GPT", "APFS 'Data' 1B JHFS+ 'It'\\''s' 500B "}), 1,
                                    5, false);
  // The shell resolves the caller's own quoting: 'It'\''s' becomes It's, and the trailing blank
  // adds no word.
  EXPECT_EQ(splitAtZero(r.output), (std::vector<std::string>{"diskutil", "partitionDisk", "disk4", "GPT", "APFS",
                                                              "Data", "1B", "JHFS+", "It's", "500B"}));
  // Neither substitution inside kHostile may have run, so no PWNED file may exist in the working
  // directory.
  struct stat st;
  EXPECT_NE(stat("PWNED", &st), 0);
  EXPECT_NE(stat("PWNED2", &st), 0);
}

}  // namespace
