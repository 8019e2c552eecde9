// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <sys/resource.h>

// Lowers a resource's soft limit for as long as it lives, so that a test can make the system
// refuse what it would grant; the limit as it was comes back afterwards.
class ResourceLimit {
 public:
  ResourceLimit(int resource, rlim_t soft) : m_resource(resource) {
    getrlimit(m_resource, &m_saved);
    rlimit lowered = m_saved;
    lowered.rlim_cur = soft;
    m_set = setrlimit(m_resource, &lowered) == 0;
  }
  ~ResourceLimit() { setrlimit(m_resource, &m_saved); }
  ResourceLimit(const ResourceLimit &) = delete;
  ResourceLimit &operator=(const ResourceLimit &) = delete;

  bool isSet() const { return m_set; }

 private:
  int m_resource;
  rlimit m_saved{};
  bool m_set = false;
};
