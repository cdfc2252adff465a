-- One score post of the game's form a request, from any of the 10,000 seeded players.
wrk.method = "POST"
wrk.path = "/vantrek/PostScoreVantrek.php"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"

local players = 10000

function request()
  local body = string.format(
    "table=useVantrek&idUser=p%d&name=Runner&avatar=Null&score=%d&country=FR&win=0&lose=0&fail=0",
    math.random(0, players - 1), math.random(0, 999999))
  return wrk.format(nil, nil, nil, body)
end

-- A post not answered 200 "Done" is a post not saved: the bench refuses a run with any.
function done(summary, latency, requests)
  local e = summary.errors
  io.write(string.format("failed %d\n", e.connect + e.read + e.write + e.status + e.timeout))
end
