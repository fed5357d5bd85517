/*
 * Checks that VolumeOrVG, and its pairing with a QString, are registered with Qt's meta-type
 * system under fixed names. It also checks that the pair survives a round trip through QVariant
 * with every field it sets intact.
 */
#include "disk-mapping/volume-or-vg.h"

#include <gtest/gtest.h>

#include <QVariant>

namespace {

// The signal hub and the menus find the types by these exact names.
TEST(VolumeOrVG, MetaTypeNames) {
  EXPECT_STREQ(QMetaType::fromType<VolumeOrVG>().name(), "VolumeOrVG");
  EXPECT_STREQ((QMetaType::fromType<std::pair<VolumeOrVG, QString>>().name()), "std::pair<VolumeOrVG,QString>");
}

TEST(VolumeOrVG, TravelsInAVariant) {
  VolumeOrVG item;
  item.isVolume = true;
  item.volume.uuid = "V-1";
  item.volume.used_size = 42;
  // The pair is the shape the move actions carry in their data.
  const QVariant data = QVariant::fromValue(std::make_pair(item, QString("disk3")));
  const auto back = data.value<std::pair<VolumeOrVG, QString>>();
  EXPECT_TRUE(back.first.isVolume);
  EXPECT_EQ(back.first.volume.uuid, "V-1");
  EXPECT_EQ(back.first.volume.used_size, 42u);
  EXPECT_EQ(back.second, "disk3");
}

}  // namespace
