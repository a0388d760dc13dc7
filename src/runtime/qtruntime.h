#pragma once

#include "runtime/runtime.h"

namespace runtime {

// The runtime of the real program: real modal message boxes, and an end that quits Qt.
class QtRuntime : public Runtime {
  public:
    void end() override;
    void messageBox(const QString& prompt) override;
    void failureReport(const engine::Failure& failure, const QString& report) override;
};

}  // namespace runtime
