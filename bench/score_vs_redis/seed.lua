-- Posts the players p0 .. p9999 once each, split between the threads, and stops.
wrk.method = "POST"
wrk.path = "/vantrek/PostScoreVantrek.php"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"

local players = 10000
local threads = {}

function setup(thread)
  thread:set("first", #threads)
  table.insert(threads, thread)
end

function init(args)
  step = tonumber(args[1])
  upcoming = first
  answered = 0
  mine = math.floor((players - first + step - 1) / step)
end

function request()
  -- Requests sent past this thread's share repeat its last player: a player is never added twice.
  local id = math.min(upcoming, players - 1 - ((players - 1 - first) % step))
  upcoming = upcoming + step
  local body = string.format(
    "table=useVantrek&idUser=p%d&name=Runner&avatar=Null&score=%d&country=FR&win=%d&lose=0&fail=0",
    id, (id * 7919) % 1000000, id % 5)
  return wrk.format(nil, nil, nil, body)
end

function response(status, headers, body)
  answered = answered + 1
  if answered >= mine then wrk.thread:stop() end
end
