"""Another program with a database open: other_program.py DATABASE. Runs each line of its input as SQL on
one connection, and answers each with a line: "ok", or what SQLite said. Closes the connection at the end of
its input."""

import sqlite3
import sys

db = sqlite3.connect(sys.argv[1], isolation_level=None)
for line in sys.stdin:
    try:
        db.executescript(line)
        print("ok", flush=True)
    except sqlite3.Error as error:
        print(error, flush=True)
db.close()
