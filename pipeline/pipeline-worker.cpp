/*
 * Objects flow forward into the next stage's queue, or back to the manager from the last stage;
 * the stage's future tells neighbours and the manager whether its body has returned.
 */
#include "pipeline/pipeline-worker.h"

#include <chrono>

#include "log/log.h"
#include "pipeline/pipeline-manager.h"

PipelineWorker::PipelineWorker() : m_manager(nullptr), m_previous_worker(nullptr), m_next_worker(nullptr) {}

PipelineWorker::~PipelineWorker() {
  if (m_run_future.valid()) m_run_future.wait();
}

void PipelineWorker::handoverObject(void* object) {
  if (object == nullptr) LOG_ERROR("pipeline", "handover a null object\n");
  if (m_next_worker != nullptr)
    m_next_worker->m_input_queue.push(object);
  else if (m_manager != nullptr)
    m_manager->freeObject(object);
}

bool PipelineWorker::noMoreIncomingObject() {
  if (m_previous_worker == nullptr) return true;
  // The previous stage is checked before the queue: once it is done nothing more is pushed, so an
  // empty queue seen afterwards stays empty.
  return m_previous_worker->isThreadDone() && m_input_queue.size() == 0;
}

void PipelineWorker::runFailed(std::exception_ptr) {}

bool PipelineWorker::isThreadDone() {
  if (!m_run_future.valid()) return true;
  return m_run_future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}
