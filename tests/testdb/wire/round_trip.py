"""Run by ProgramTest: python3-tds creates, inserts with parameters and selects. Its argument is the port."""

import sys
from datetime import date, datetime, time
from decimal import Decimal
from uuid import UUID

import pytds

BLOB = bytes(range(256)) * 1000

CASES = [
    ("bit", True),
    ("tinyint", 255),
    ("smallint", -32768),
    ("int", -2147483648),
    ("bigint", 9223372036854775807),
    ("real", -0.25),
    ("float", 0.1),
    ("decimal(5, 2)", Decimal("-123.45")),
    ("decimal(28, 10)", Decimal("123456789012345678.0123456789")),
    ("smallmoney", Decimal("-1.5")),
    ("money", Decimal("-922337203685.4775")),
    ("smalldatetime", datetime(2024, 1, 31, 8, 7)),
    ("datetime", datetime(1899, 12, 30, 8, 7, 6, 120000)),
    ("datetime2", datetime(2024, 1, 31, 23, 59, 59, 123456)),
    ("date", date(1800, 2, 28)),
    ("time(3)", time(8, 7, 6, 5000)),
    ("char(6)", "čšžćđ "),
    ("varchar(10)", ""),
    ("varchar(max)", "čšžćđ" * 3000),
    ("text", "čšžćđ"),
    ("nvarchar(10)", "č\U0001F600"),
    ("nvarchar(max)", ""),
    ("varbinary(4)", b"\x00\xff"),
    ("varbinary(max)", BLOB),
    ("uniqueidentifier", UUID("01020304-0506-0708-090a-0b0c0d0e0f10")),
]


def expect(what, actual, expected):
    if actual != expected:
        sys.exit(f"{what}: got {actual!r:.200}, expected {expected!r:.200}")


def every_type_comes_back(cursor):
    for number, (sql_type, value) in enumerate(CASES):
        cursor.execute(f"create table t{number} (id int, value {sql_type} null)")
        parameter = pytds.Binary(value) if isinstance(value, bytes) else value
        cursor.execute(f"insert into t{number} (id, value) values (1, %s), (2, null)", (parameter,))
        expect(f"rows inserted as {sql_type}", cursor.rowcount, 2)
        cursor.execute(f"select value from t{number} order by id")
        expect(sql_type, cursor.fetchall(), [(value,), (None,)])


def a_procedure_returns_outputs_and_status(cursor):
    cursor.execute("create procedure pTwice @in int, @out int output as begin set @out = 2 * @in return 7 end")
    expect("output", cursor.callproc("pTwice", (21, pytds.output(param_type="int")))[1], 42)
    expect("status", cursor.get_proc_return_status(), 7)


def a_rollback_undoes_only_its_own_work(connection, cursor):
    connection.commit()
    cursor.execute("delete from t0")
    connection.rollback()
    expect("rows after the rollback", cursor.execute_scalar("select count(*) from t0"), 2)


def main(port):
    with pytds.connect("127.0.0.1", "shop", "ana", "gesloč", port=int(port)) as connection:
        cursor = connection.cursor()
        every_type_comes_back(cursor)
        a_procedure_returns_outputs_and_status(cursor)
        a_rollback_undoes_only_its_own_work(connection, cursor)


main(*sys.argv[1:])
