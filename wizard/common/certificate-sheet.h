// The question shown when the management console's certificate is not trusted.
#pragma once

#include <json/json.h>

class QWidget;

// Shows, over `parent`'s shaded window, the certificate's subject, issuer and
// expiry date ("subject", "issuer", "expire_date" of `certificate`) with the
// buttons "Proceed Anyway" and "Cancel", and waits for the answer. Returns
// QMessageBox::Apply when the user chose to proceed, another value when the
// sheet was cancelled or closed, and -1 without showing anything when the sheet
// lacks its title column. GUI thread only.
int showCertificateInfoSheet(Json::Value& certificate, QWidget* parent);

// Builds the sheet as showCertificateInfoSheet shows it, without running it;
// null when the sheet lacks its title column. Owned by `parent` (or the caller
// when parent is null).
class CustomSheet;
CustomSheet* buildCertificateInfoSheet(const Json::Value& certificate, QWidget* parent);
