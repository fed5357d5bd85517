/*
 * Keeps a fixed table of named shell command lines and fills their printf-style slots with caller
 * arguments, checking each argument against what its slot can safely take. Each slot's kind comes
 * from where it stands. A %s between single quotes is quoted, and a %s outside them must be one
 * bare word. The partition row instead takes word lists, and the two mount-table editor rows take
 * hexadecimal UUIDs. %llu and %d take decimal numbers. fill finds the row, derives its slots,
 * checks the argument count, validates and splices each argument, and logs any refusal.
 * getFilledCommand turns every refusal into KEY_ERROR. getInstance hands out one shared table,
 * built on the first call.
 */
#include "mac-utils/command-template/command-template.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>

#include "log/log.h"
#include "utility/string-utils.h"

// getFilledCommand returns this text in place of a command for an unknown key or a refused
// argument, so a failure can be told apart from a filled command.
const char* const CommandTemplate::KEY_ERROR = "key_error_on_command_template";
const char* const CommandTemplate::KEXT_BUNDLE_ID = "com.corvessa.recovery.kext";

namespace {

const char* const kComponent = "default_component";

// What a slot of a template accepts.
enum class SlotKind {
  QUOTED,    // between single quotes: any text, made one shell word
  BARE,      // outside quotes: one conservative word only
  WORDS,     // outside quotes: blank-separated words, each bare or single-quoted
  HEX_UUID,  // inside an editor script: hexadecimal digits and '-' only
  UNSIGNED,  // %llu: a decimal number
  SIGNED,    // %d: a decimal int
};

// Bare words and single-quoted words (with '\'' for a quote inside) separated
// by blanks: the form in which a caller passes a list of its own words.
bool isWordList(const std::string& text) {
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == ' ') {
      ++i;
    } else if (c == '\'') {
      // A quote with no closing partner would leave the rest of the command inside the quote, so
      // it is refused.
      const size_t close = text.find('\'', i + 1);
      if (close == std::string::npos) return false;
      i = close + 1;
    } else if (c == '\\') {
      // A trailing backslash, or one before anything but a quote, is refused.
      if (i + 1 >= text.size() || text[i + 1] != '\'') return false;
      i += 2;
    } else {
      // The bare run ends at the next blank, quote or backslash. For example, in "GPT 'My Disk'"
      // the run "GPT" is checked, and then the quoted run is skipped.
      size_t end = text.find_first_of(" '\\", i);
      if (end == std::string::npos) end = text.size();
      if (!isPlainShellWord(text.substr(i, end - i))) return false;
      i = end;
    }
  }
  return true;
}

// Accepts any non-empty mix of hexadecimal digits and '-', with no length or grouping check, so
// "-" alone passes. The point is to keep characters such as '/' or a line feed out of the editor
// script, where they would end the ':g/…/' pattern or a script line.
bool isHexUuid(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!hex && c != '-') return false;
  }
  return true;
}

// Allows 1 to 20 digits after an optional leading '-', so strtoull and strtoll never see the
// blanks or '+' they would otherwise skip or accept. "-" alone gives start 1 and size 1, which is
// refused. Leading zeros pass.
bool isDecimal(const std::string& text, bool allowMinus) {
  size_t start = allowMinus && !text.empty() && text[0] == '-' ? 1 : 0;
  if (text.size() <= start || text.size() - start > 20) return false;
  for (size_t i = start; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

// Rows whose slots take more than one plain word or feed an editor script.
SlotKind overriddenKind(const std::string& key, SlotKind derived) {
  if (key == "partition-disk") return SlotKind::WORDS;
  if (key == "add-fstab-default-mount-entry" || key == "delete-fstab-default-mount-entry") return SlotKind::HEX_UUID;
  return derived;
}

// An argument between the single quotes of a template: the quoted word without
// its enclosing quotes, which the template supplies.
std::string quoteInside(const std::string& text) {
  const std::string word = quoteShellWord(text);
  return word.substr(1, word.size() - 2);
}

// The text that replaces one slot, or false when the argument does not suit it.
bool fillSlot(SlotKind kind, const std::string& arg, std::string& out) {
  // A NUL is refused for every kind before the kind is looked at.
  if (arg.find('\0') != std::string::npos) return false;
  switch (kind) {
    case SlotKind::QUOTED:
      out = quoteInside(arg);
      return true;
    case SlotKind::BARE:
      // An empty text would vanish from the command and shift the tool's words.
      out = arg;
      return isPlainShellWord(arg);
    case SlotKind::WORDS:
      out = arg;
      return isWordList(arg);
    case SlotKind::HEX_UUID:
      out = arg;
      return isHexUuid(arg);
    // The number is written back through to_string, so "0042" fills as "42". A 20-digit text above
    // the unsigned long long range, such as "99999999999999999999", sets ERANGE and is refused.
    case SlotKind::UNSIGNED: {
      if (!isDecimal(arg, false)) return false;
      errno = 0;
      unsigned long long value = strtoull(arg.c_str(), nullptr, 10);
      if (errno == ERANGE) return false;
      out = std::to_string(value);
      return true;
    }
    // The value must also fit in int. "2147483648" parses but exceeds INT_MAX and is refused, and
    // "-0" fills as "0".
    case SlotKind::SIGNED: {
      if (!isDecimal(arg, true)) return false;
      errno = 0;
      long long value = strtoll(arg.c_str(), nullptr, 10);
      if (errno == ERANGE || value < INT_MIN || value > INT_MAX) return false;
      out = std::to_string(value);
      return true;
    }
  }
  // Reached only for a value outside the listed kinds.
  return false;
}

// One slot of a template: where it stands and what it takes.
struct Slot {
  size_t at;      // offset of its '%'
  size_t length;  // length of its conversion ("%s" 2, "%llu" 4, "%d" 2)
  SlotKind kind;
};

// Counts the single quotes before each '%' to tell an inside slot from an outside one. An odd
// count means inside: "hdiutil detach '%s'" gives QUOTED, and "diskutil mount %s" gives BARE.
// Double quotes and backslashes are not counted. A '%' followed by anything other than s, llu or d
// stays literal text.
std::vector<Slot> slotsOf(const std::string& key, const std::string& text) {
  std::vector<Slot> slots;
  size_t quotes = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\'') {
      ++quotes;
      continue;
    }
    if (text[i] != '%') continue;
    if (text.compare(i, 2, "%s") == 0) {
      SlotKind kind = quotes % 2 == 1 ? SlotKind::QUOTED : SlotKind::BARE;
      slots.push_back({i, 2, overriddenKind(key, kind)});
      // Steps past the conversion letters so that they are not scanned again. The %llu branch
      // below skips three.
      ++i;
    } else if (text.compare(i, 4, "%llu") == 0) {
      slots.push_back({i, 4, SlotKind::UNSIGNED});
      i += 3;
    } else if (text.compare(i, 2, "%d") == 0) {
      slots.push_back({i, 2, SlotKind::SIGNED});
      ++i;
    }
  }
  return slots;
}

}  // namespace

CommandTemplate::CommandTemplate() {
  // Rows with no slot take an empty argument list. Keys must be used exactly as spelled here,
  // "list-snaphot-detail" included.
  templates_ = {
      {"attach-img",
       "hdiutil attach -plist %s -nobrowse"},
      {"detach-img",
       "hdiutil detach '%s'"},
      {"hdiutil-attach",
       "hdiutil attach -imagekey diskimage-class=CRawDiskImage -nomount '%s' -plist"},
      {"hdiutil-detach",
       "hdiutil detach -force %s"},
      {"create-image",
       "hdiutil create -size %s -volname '%s' -layout ISOCD -fs HFS+ -type UDTO -ov '%s'"},
      {"attach-image",
       "hdiutil attach -kernel -readwrite -plist '%s'"},
      {"mount",
       "mount"},
      {"mount-disk",
       "diskutil mount %s"},
      {"mount-disk-readonly",
       "diskutil mount readonly %s"},
      {"unmount",
       "diskutil unmount '%s'"},
      {"unmount-disk",
       "diskutil unmountDisk '%s'"},
      {"force-unmount",
       "diskutil unmount force '%s'"},
      {"force-unmount-disk",
       "diskutil unmountDisk force '%s'"},
      {"eject-disk",
       "diskutil eject '%s'"},
      {"format-disk",
       "diskutil eraseDisk JHFS+ '%s' %s"},
      {"update-hfs-uuid",
       "/System/Library/Filesystems/hfs.fs/Contents/Resources/hfs.util -s '%s'"},
      {"get-disk-info",
       "diskutil info -plist '%s'"},
      {"rename-volume",
       "diskutil renameVolume '%s' '%s'"},
      {"enable-ownership",
       "diskutil enableOwnership '%s'"},
      {"list-disk",
       "diskutil list -plist"},
      {"list-one-disk",
       "diskutil list -plist '%s'"},
      {"list-physical-disk",
       "diskutil list -plist physical"},
      {"add-volume",
       "diskutil apfs addVolume '%s' APFS '%s'"},
      {"delete-volume",
       "diskutil apfs deleteVolume '%s'"},
      {"partition-disk",
       "diskutil partitionDisk %s %s"},
      {"list-apfs-disk",
       "diskutil apfs list -plist"},
      {"create-container",
       "diskutil apfs createContainer '%s'"},
      {"list-apfs-vg",
       "diskutil apfs listvolumegroups -plist"},
      {"list-one-apfs-vg",
       "diskutil apfs listvolumegroups -plist '%s'"},
      {"list-one-apfs-disk",
       "diskutil apfs list -plist '%s'"},
      {"list-snaphot-detail",
       "diskutil apfs listsnapshots '%s'"},
      {"list-snaphot-detail-plist",
       "diskutil apfs listsnapshots -plist '%s'"},
      {"log-show-with-filter",
       "log show --start '@%s' --end '@%s' | grep -v 'diskarbitrationd.*private'| grep 'disk\\|ekwk\\|Error'"},
      {"log-show-with-start-end",
       "log show --start '@%s' --end '@%s'"},
      {"log-show-shutdown-cause",
       "log show --predicate 'eventMessage contains \"Previous shutdown cause\"' --last 10m"},
      {"log-show-service-crash",
       "log show --last 10m | grep 'crash' | grep 'corvessaagentdaemon'"},
      {"log-show-service-kill",
       "log show --last 10m | grep 'corvessaagentdaemon' | grep 'PID'"},
      {"get-shutdown-time",
       "last -2 shutdown"},
      {"get-power-config",
       "pmset -g"},
      {"get-hw-info",
       "system_profiler SPHardwareDataType"},
      {"list-panic-diag-files",
       "ls /Library/Logs/DiagnosticReports/*.panic"},
      {"list-daemon-diag-files",
       "ls /Library/Logs/DiagnosticReports/reruvizurovurirazad*"},
      {"get-folder-use-size",
       "du -h -d 2 '%s'"},
      {"get-volume-use-size",
       "df -h '%s'"},
      {"add-fstab-default-mount-entry",
       "echo ':g/\\/Library\\/Quorvane\\/Corvessa\\/Corvessa_target/d\n"
       "GA\n"
       "UUID=%s /Library/Quorvane/Corvessa/Corvessa_target apfs noauto,nobrowse\x1b"
       ":wq\n"
       "' | vifs"},
      {"delete-fstab-default-mount-entry",
       "echo ':g/UUID=%s/d\n"
       ":wq\n"
       "' | vifs"},
      {"gzip",
       "gzip -f '%s'"},
      {"fsck",
       "fsck_apfs -ln '%s'"},
      {"fsck_quick",
       "fsck_apfs -lnq '%s'"},
      {"fsck_no_snapshot",
       "fsck_apfs -lnS '%s'"},
      {"get-boot",
       "bless --getBoot"},
      {"lsof-volume",
       "lsof +f -- '/dev/%s'"},
      {"lsof-mount-path",
       "lsof +f -- '%s'"},
      {"rsync-folder",
       "rsync -a '%s/' '%s'"},
      {"get-disk-usage",
       "du -s '%s'"},
      {"asr",
       "asr restore --source '%s' --target '%s' --erase --noprompt --puppetstring --no-personalization --no-bless"},
      {"asr-to",
       "asr restore --source '%s' --target '%s' --toSnapshot '%s' --erase --noprompt --puppetstring --no-personalization --no-bless"},
      {"asr-from-to",
       "asr restore --source '%s' --target '%s' --fromSnapshot '%s' --toSnapshot '%s' --erase --noprompt --puppetstring --no-personalization --no-bless"},
      {"create-file",
       "dd if=/dev/zero of='%s' bs=%llu count=%llu"},
      {"get-login-user",
       "last | grep 'logged in' | cut -d ' ' -f1 | sort | uniq"},
      {"get-time-machine-flag",
       "sudo -H -u '%s' bash -c 'defaults read com.apple.TimeMachine DoNotOfferNewDisksForBackup'"},
      {"set-time-machine-flag",
       "sudo -H -u '%s' bash -c 'defaults write com.apple.TimeMachine DoNotOfferNewDisksForBackup -int %d'"},
      {"disable-spotlight",
       "mdutil -i off -d '%s'"},
      {"disable-tmutil-volume",
       "tmutil addexclusion -v '%s'"},
      {"get-boot-security-level",
       "system_profiler SPiBridgeDataType"},
      {"get-console-user",
       "ls -l /dev/console | awk '{print $3}'"},
      {"open-migration-assistant",
       "open \"/System/Applications/Utilities/Migration Assistant.app\""},
      {"monitor-specified-process",
       "ps aux | grep '%s' | grep -v grep"},
      {"launch-browser",
       "open '%s'"},
      {"zprint",
       std::string("zprint | grep ") + KEXT_BUNDLE_ID},
  };
}

// A function-local static, built on the first call (thread-safe in C++11) and shared by every
// caller afterwards.
CommandTemplate* CommandTemplate::getInstance() {
  static CommandTemplate instance;
  return &instance;
}

// Fills the whole command in one pass, or returns nullopt after one ERROR line. The argument count
// must equal the number of slots derived from the row.
std::optional<std::string> CommandTemplate::fill(const std::string& key, const std::vector<std::string>& args) const {
  auto it = templates_.find(key);
  if (it == templates_.end()) {
    LOG_ERROR(kComponent, "cannot fill command template '%s': no such template", key.c_str());
    return std::nullopt;
  }
  const std::string& text = it->second;
  const std::vector<Slot> slots = slotsOf(key, text);
  // For example, "detach-img" given no arguments has 0 arguments for 1 slot and is refused before
  // any argument is examined.
  if (slots.size() != args.size()) {
    LOG_ERROR(kComponent, "cannot fill command template '%s': %zu arguments given for %zu slots", key.c_str(),
              args.size(), slots.size());
    return std::nullopt;
  }
  std::string filled;
  size_t from = 0;
  for (size_t i = 0; i < slots.size(); ++i) {
    std::string piece;
    // The arguments are validated in slot order, and the first one refused ends the fill, with its
    // 1-based position in the log line.
    if (!fillSlot(slots[i].kind, args[i], piece)) {
      LOG_ERROR(kComponent, "cannot fill command template '%s': argument %zu does not suit its slot", key.c_str(),
                i + 1);
      return std::nullopt;
    }
    // Copies the literal text from the end of the previous slot up to this slot's '%'. For
    // "diskutil mount %s", the slot sits at offset 15 with length 2, so text[0,15) is copied, then
    // the piece, and from becomes 17.
    filled.append(text, from, slots[i].at - from);
    filled += piece;
    from = slots[i].at + slots[i].length;
  }
  // Appends whatever follows the last slot, or the whole row when it has no slots.
  filled.append(text, from, std::string::npos);
  return filled;
}

std::string CommandTemplate::getFilledCommand(const std::string& key, const std::vector<std::string>& args) const {
  // An unknown key returns KEY_ERROR here without calling fill, so that case writes no log line.
  // Refused arguments reach fill and are logged there.
  if (templates_.find(key) == templates_.end()) return KEY_ERROR;
  return fill(key, args).value_or(KEY_ERROR);
}
