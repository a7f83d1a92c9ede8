-- wrk script for the restart test: counts every answer that is not 2xx
-- (wrk's own count of status errors takes only those of 400 and over) and
-- prints one line the test reads.
local threads = {}

function setup(thread)
  table.insert(threads, thread)
end

function init(args)
  non2xx = 0
end

function response(status, headers, body)
  if status < 200 or status > 299 then
    non2xx = non2xx + 1
  end
end

function done(summary, latency, requests)
  local non2xxAll = 0
  for _, thread in ipairs(threads) do
    non2xxAll = non2xxAll + thread:get("non2xx")
  end
  local errors = summary.errors
  io.write(string.format("restart-test requests=%d non2xx=%d connect=%d read=%d write=%d timeout=%d p50_ms=%.2f p99_ms=%.2f max_ms=%.2f\n",
    summary.requests, non2xxAll, errors.connect, errors.read, errors.write, errors.timeout,
    latency:percentile(50) / 1000, latency:percentile(99) / 1000, latency.max / 1000))
end
