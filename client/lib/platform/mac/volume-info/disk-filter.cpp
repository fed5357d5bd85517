/*
 * Construction, destruction and setExcludeExternal all do nothing.
 */
#include "platform/mac/volume-info/disk-filter.h"

DiskFilter::DiskFilter() = default;

DiskFilter::~DiskFilter() = default;

void DiskFilter::setExcludeExternal() {}
