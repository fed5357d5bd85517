// Stand-in for macOS <sys/attr.h>: the attribute-list types and constants that
// the APFS snapshot listing uses. Values and layouts are those of macOS.
#pragma once

#include <stdint.h>
#include <sys/types.h>

typedef uint32_t attrgroup_t;
typedef uint32_t fsobj_type_t;

#define ATTR_BIT_MAP_COUNT 5

struct attrlist {
  u_short bitmapcount;  // ATTR_BIT_MAP_COUNT
  uint16_t reserved;
  attrgroup_t commonattr;
  attrgroup_t volattr;
  attrgroup_t dirattr;
  attrgroup_t fileattr;
  attrgroup_t forkattr;
};

typedef struct attribute_set {
  attrgroup_t commonattr;
  attrgroup_t volattr;
  attrgroup_t dirattr;
  attrgroup_t fileattr;
  attrgroup_t forkattr;
} attribute_set_t;

// A variable-length attribute: its data lies at the address of this record
// plus attr_dataoffset.
typedef struct attrreference {
  int32_t attr_dataoffset;
  uint32_t attr_length;
} attrreference_t;

#define ATTR_CMN_NAME 0x00000001
#define ATTR_CMN_OBJTYPE 0x00000008
#define ATTR_CMN_ERROR 0x20000000
#define ATTR_CMN_RETURNED_ATTRS 0x80000000

// fsobj_type_t values.
#define VNON 0
#define VREG 1
#define VDIR 2
