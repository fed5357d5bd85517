// The values that travel through the wizard's queued signals.
#pragma once

#include <json/json.h>

#include <QMetaType>

#include <cstdint>

class WizardPage;

Q_DECLARE_METATYPE(Json::Value)
Q_DECLARE_OPAQUE_POINTER(WizardPage*)
Q_DECLARE_METATYPE(WizardPage*)

// Registers "uint64_t", "Json::Value" and "WizardPage*" for queued connections.
// Idempotent and thread-safe.
void registerWizardMetaTypes();
