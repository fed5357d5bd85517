// hdiutil: "attach -imagekey diskimage-class=CRawDiskImage -nomount <image> -plist"
// of the raw image a virtual disk's partition holds, and "detach [-force] <disk>".
#include <iostream>

#include "tool.h"
#include "tools/kext-disks.h"

namespace {

const char* const kTool = "hdiutil";

// Only the value after -imagekey is skipped. -nomount and other flags are ignored, and the last
// argument starting with '/' is taken as the image. Without -plist nothing is attached.
int attach(World& world, const Args& args) {
  std::string image;
  bool plist = false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "-imagekey" && i + 1 < args.size()) {
      ++i;
    } else if (args[i] == "-plist") {
      plist = true;
    } else if (!args[i].empty() && args[i][0] == '/') {
      image = args[i];
    }
  }
  if (image.empty() || !plist) return refuse(kTool, "usage: hdiutil attach [-imagekey K] -nomount <image> -plist");
  // kextdisks::attach needs the world's lock, which is taken here. The world is saved only after
  // the attach has succeeded.
  if (!world.lock()) return 70;
  std::string disk;
  std::string error;
  if (!kextdisks::attach(world, image, disk, error)) return refuse(kTool, error);
  if (!world.save()) return 70;
  // A raw image of an APFS container: one entity, without a content hint.
  Json::Value entity(Json::objectValue);
  // dev-entry names the new whole disk, such as "/dev/disk5", not a slice.
  entity["dev-entry"] = "/dev/" + disk;
  entity["potentially-mountable"] = false;
  Json::Value out(Json::objectValue);
  out["system-entities"].append(entity);
  return printPlist(out);
}

int detach(World& world, const Args& args) {
  // "-force" only changes the expected argument count. A /dev/ path is cut down to the disk
  // identifier.
  const bool force = !args.empty() && args[0] == "-force";
  if (args.size() != (force ? 2u : 1u)) return refuse(kTool, "usage: hdiutil detach [-force] <disk>");
  const std::string disk = args.back().compare(0, 5, "/dev/") == 0 ? args.back().substr(5) : args.back();
  if (!world.lock()) return 70;
  std::string error;
  if (!kextdisks::detach(world, disk, error)) return refuse(kTool, error);
  if (!world.save()) return 70;
  std::cout << "\"" << disk << "\" ejected.\n";
  return 0;
}

}  // namespace

int hdiutilMain(const Args& args) {
  if (args.empty()) return refuse(kTool, "no verb given");
  World world;
  if (!world.load()) return 70;
  // Syncing before dispatch removes the disks of vanished devices, along with images attached from
  // them. A later detach of such an image then fails as unknown.
  if (!kextdisks::sync(world)) return 70;
  const Args rest(args.begin() + 1, args.end());
  if (args[0] == "attach") return attach(world, rest);
  if (args[0] == "detach") return detach(world, rest);
  return refuse(kTool, "the verb \"" + args[0] + "\" is not simulated");
}
