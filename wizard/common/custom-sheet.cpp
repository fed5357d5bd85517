/*
 * A thin subclass of the kit message sheet that forwards construction and exposes its layout as a
 * vertical box.
 */
#include "common/custom-sheet.h"

CustomSheet::CustomSheet(MessageType type, const QString& text, const MsgBoxCustomBtnText& buttons, QWidget* parent,
                         bool flag)
    : QuorMessageSheet(type, text, buttons, parent, flag) {}

QVBoxLayout* CustomSheet::getLayout() const { return qobject_cast<QVBoxLayout*>(layout()); }
