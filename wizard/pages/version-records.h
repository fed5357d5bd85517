// The backup versions of one device as the wizard keeps them: the backup
// server's records with their embedded meta and device-spec texts merged in,
// each restore location marked usable or blocked, and why a version cannot be
// chosen.
#pragma once

#include <json/json.h>

#include <QString>

// Rewrites every record of reply["versions"] into a wizard version record, in
// order; a malformed record stays, marked unchoosable ("disable_reason"), and a
// record without device spec and without "status"."startTime" is dropped.
// `reply` without a "versions" array gets an empty one. Thread-safe.
void repackVersionRecords(Json::Value& reply);

// True when `version` may be chosen; otherwise false with `reason` set to the
// text shown to the user.
bool versionChoosable(const Json::Value& version, QString& reason);

// The message for one "namespaceSpecError" entry.
QString toNamespaceErrorReason(const Json::Value& error);

// `text` when `table` has no such member, else `text` + " (1)", " (2)", … the
// first that it has not.
QString uniqueDisplayKey(const Json::Value& table, const QString& text);
