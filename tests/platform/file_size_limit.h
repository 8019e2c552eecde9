// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <sys/resource.h>

#include <csignal>

#include "resource_limit.h"

// Files cannot grow past a few bytes while it lives: a write that fails for root too, as a
// full disk does. The signal that the kernel sends for it is ignored, as the program ignores it,
// so that the write returns its error instead.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes)
      : m_limit(RLIMIT_FSIZE, bytes), m_savedHandler(std::signal(SIGXFSZ, SIG_IGN)) {}
  ~FileSizeLimit() { std::signal(SIGXFSZ, m_savedHandler); }
  FileSizeLimit(const FileSizeLimit &) = delete;
  FileSizeLimit &operator=(const FileSizeLimit &) = delete;

  bool isSet() const { return m_limit.isSet(); }

 private:
  ResourceLimit m_limit;
  void (*m_savedHandler)(int);
};
