// The staged pipeline framework in one include.
#pragma once

#include "pipeline/blocking-queue.h"
#include "pipeline/pipeline-manager.h"
#include "pipeline/pipeline-worker.h"
