// Where the diagnostic log (`log`, `logWarning`, `logError`, `LogBuffer`
// in api/system.h) writes: one sink for the whole process, as the log is
// one terminal and one file whoever writes it, and free helpers, loaders
// and backends log without a scene at hand. The holder that hands a run's
// services to its scene sets the sink to that run's system services and
// takes it away again; without one, lines go to stderr.
#pragma once

namespace sino {

class SystemServices;

// `system` writes every line from now on; null: back to stderr.
void setLogSink(SystemServices* system);

}  // namespace sino
