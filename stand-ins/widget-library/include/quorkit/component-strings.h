// Texts of the kit's own buttons ("ok", "cancel"), given by the wizard in its
// language.
#pragma once

#include <QMap>
#include <QMutex>
#include <QString>

// Process-wide; every call is thread-safe.
class ComponentStrings {
 public:
  static ComponentStrings* getInstance();

  // Replaces the texts of the keys in `strings`.
  void installStrings(const QMap<QString, QString>& strings);
  // The text of `key`: installed, or the English default ("OK", "Cancel").
  QString getString(const QString& key) const;

 private:
  ComponentStrings() = default;
  mutable QMutex mutex_;
  QMap<QString, QString> strings_;
};
