// A kit sheet whose layout callers may fill.
#pragma once

#include <QVBoxLayout>

#include "quorkit/quor-message-sheet.h"

// GUI thread only.
class CustomSheet : public QuorMessageSheet {
  Q_OBJECT

 public:
  CustomSheet(MessageType type, const QString& text, const MsgBoxCustomBtnText& buttons, QWidget* parent = nullptr,
              bool flag = false);
  // The sheet's layout when it is a vertical box; null otherwise. Owned by the
  // sheet.
  QVBoxLayout* getLayout() const;
};
