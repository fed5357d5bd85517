// Scripts of the recovery-service stand-in for the wizard's tests: the
// answers a signed-in walk through the pages needs, built from the records the
// servers send. The answers follow the stand-in's script form (see
// stand-ins/servers/recovery-service/scripted-recovery-service.h).
#pragma once

#include <json/json.h>

#include <string>

namespace wizard_script {

// `text` parsed; a test failure and null when it is no JSON.
Json::Value parse(const std::string& text);
// The JSON fixture tests/fixtures/wizard/`name`.
Json::Value fixture(const std::string& name);

// All permission checks pass, a cancel is accepted and no backup server is
// named; every further action answers from `answers` (keyed by action).
Json::Value script(const Json::Value& answers);
// One answer, repeated: `body` as the reply.
Json::Value reply(const Json::Value& body);

// A device of the management server named `name`, last backed up at `time`
// (seconds as text; none when empty).
Json::Value workload(const std::string& name, const std::string& time);
// A backup server's version record `id` started at `startTime` (seconds as
// text), whose embedded texts hold `spec` (none when null) and the meta
// record. A version kept on a "DP" server is also tiered to object storage.
Json::Value version(const std::string& id, const std::string& startTime, const Json::Value& spec,
                    const std::string& serverType = "DP");
// The answers of a walk by the signed-in "ann" whose one device, "studio-mac",
// has the versions of `versions` (a "list_version" reply), onto this Mac's
// layout of fixture `localLayout`: the backup server "backup-1" of both
// locations of version(), an accepted start, Migration Assistant ready.
Json::Value studioMacAnswers(const Json::Value& versions, const std::string& localLayout);
// A backed-up one-container Mac: the boot group (system 12 GB, data `dataGB`)
// and Projects (50 GB), from a Mac named by `osName`.
Json::Value deviceSpec(const std::string& osName, int dataGB);

}  // namespace wizard_script
