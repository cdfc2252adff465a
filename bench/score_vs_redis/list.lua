-- The world list, 20 rows, a request.
wrk.method = "POST"
wrk.path = "/vantrek/GetScoreVantrek.php"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
wrk.body = "table=useVantrek&limit=20"
