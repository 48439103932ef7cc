"""Checks the Windows build under Wine against the Linux build and the test servers. scripts/windows runs it."""

import argparse
import contextlib
import os
import re
import secrets
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
LINUX_BIN = ROOT / "build/release/bin"
EXPORTS = """Init IsDocVersion GetTaxnumber GetWorkplace GetDevice CalcFiscalNum CalcZoi CalcZoiFromKey CalcQRBarcode
    GetLastErrorText""".split()
WINDOWS_LIBRARIES = """advapi32 authz bcrypt comctl32 comdlg32 crypt32 d3d11 d3d9 dwmapi dwrite dxgi gdi32 imm32 iphlpapi
    kernel32 mpr msvcrt netapi32 odbc32 odbccp32 ole32 oleaut32 setupapi shcore shell32 shlwapi user32 userenv uxtheme
    version winmm winspool ws2_32 wtsapi32""".split()
# One process each, since some keep the DLL loaded. The emulator of 32-bit programs survives no real window.
SUITES = {32: ["Guest.*:TaxService.*", "SecondThread.*"], 64: ["-InputBox.*:SecondThread.*", "SecondThread.*", "InputBox.*"]}
MARK = "a7e5f55e1dbb48b799268e1a6d8618a3"

options = None


def windows_path(path):
    return "Z:" + str(path).replace("/", "\\")


def run(command, environment):
    """Output goes to files: a pipe would stay open for as long as Wine's own processes live."""
    with tempfile.TemporaryFile() as output, tempfile.TemporaryFile() as errors:
        status = subprocess.run(command, env={**os.environ, **environment}, stdin=subprocess.DEVNULL, stdout=output,
                                stderr=errors, timeout=900, check=False).returncode
        output.seek(0)
        errors.seek(0)
        return status, output.read().decode().splitlines(), errors.read().decode(errors="replace").splitlines()


@contextlib.contextmanager
def serving(program, *arguments):
    with subprocess.Popen([LINUX_BIN / program, *arguments], stdout=subprocess.PIPE, text=True) as server:
        try:
            yield server.stdout.readline().split()[-1]
        finally:
            server.terminate()


class Binary(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.headers = subprocess.check_output([options.objdump, "-p", options.bin / "Korvale.dll"], text=True)

    def test_exports_the_ten_plain_names_only(self):
        table = self.headers.split("[Ordinal/Name Pointer] Table")[1].split("\n\n")[0]
        self.assertCountEqual(re.findall(r"\] (\S+)", table), EXPORTS)

    def test_needs_only_what_windows_has(self):
        needed = re.findall(r"DLL Name: (\S+)\.\w+", self.headers)
        foreign = [name for name in needed if name.lower() not in WINDOWS_LIBRARIES and not name.startswith("api-ms-")]
        self.assertEqual(foreign, [])


class UnderWine(unittest.TestCase):
    maxDiff = None

    @classmethod
    def setUpClass(cls):
        cls.folder = Path(cls.enterClassContext(tempfile.TemporaryDirectory()))
        subprocess.run([ROOT / "testing/fixtures/sample-company.sh", cls.folder], check=True)
        settings = (cls.folder / "settings.env").read_text()
        cls.linux_settings = dict(line.split("=", 1) for line in settings.splitlines())
        # The DLL is deployed as a user would: one file, with its settings beside it.
        (cls.folder / "korvale.ini").write_text("[Korvale]\n" + settings, newline="\r\n")
        for name in ("Korvale.dll", "korvale-host.exe", "windows_tests.exe"):
            shutil.copy(options.bin / name, cls.folder)
        if options.bits == 64:
            shutil.copy(ROOT / "tests/windows/windows_tests.exe.manifest", cls.folder)

        cls.login = {"KORVALE_PASSWORD": secrets.token_hex(8)}
        cls.server = cls.enterClassContext(serving(
            "korvale-testdb", "--port", "0", "--user", "check", "--password", cls.login["KORVALE_PASSWORD"],
            "--database", "business", "--script", ROOT / "testing/database/schema.sql",
            "--script", cls.folder / "company.sql"))

    def calls(self):
        yield "GetTaxnumber", ""  # Before Init.
        yield "Init", self.server, "business", "check"
        yield "GetTaxnumber", "(null)"
        for date in ("2016-02-01T17:59:59", "2016-02-01T18:00:00"):
            yield "IsDocVersion", date, ""
        for key, issued, amount in map(str.split, (self.folder / "invoices.txt").read_text().splitlines()):
            yield from ((export, key) for export in ("GetWorkplace", "GetDevice", "CalcFiscalNum"))
            yield "CalcZoiFromKey", key, issued, amount
        for amount in ("0.125", "0.135", "1.005", "2.675", "1.115", "-0.125", "8.345", "99.999", "123456789012.345", "nan"):
            yield "CalcZoi", "12345678", "2016-03-05T08:07:06", "145", "TRŽNICA čćđ", "€1", amount, "true"
        yield "CalcZoi", "12345678", "nan", "1", "A", "B", "1", "false"
        for key in ("1632000009999", "163200abcdefg", "16'--"):
            yield "CalcFiscalNum", key
        for tax_number, mark in (("12345678", MARK), ("1234567X", MARK), ("12345678", "no mark")):
            yield "CalcQRBarcode", tax_number, "2015-08-15T10:13:32", mark
        yield ("GetLastErrorText",)

    def linux_host(self, *words):
        return run([LINUX_BIN / "korvale-host", *words], {**self.login, **self.linux_settings})

    def test_results_and_errors_equal_the_linux_librarys(self):
        calls = list(self.calls())
        words = [word for call in calls for word in call]
        _, expected, expected_errors = self.linux_host(*words)
        status, results, errors = run([*options.wine, self.folder / "korvale-host.exe", *words], self.login)

        self.assertEqual(len(expected), len(calls))
        self.assertEqual(sum(bool(re.fullmatch("[0-9a-f]{32}", line)) for line in expected), 13)
        self.assertEqual([line for line in errors if line.split(":")[0] in EXPORTS], expected_errors, errors)
        self.assertEqual(list(zip(calls, results)), list(zip(calls, expected)))
        self.assertEqual(status, 1)

    def test_windows_only_code(self):
        certificate, key = self.folder / "server.pem", self.folder / "server-key.pem"
        subprocess.run(["openssl", "req", "-x509", "-noenc", "-newkey", "rsa:2048", "-subj", "/CN=Tax service", "-addext",
                        "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate], check=True, capture_output=True)
        service = self.enterContext(serving(
            "korvale-taxservice", "--certificate", certificate, "--key", key, "--authority", self.folder / "authority.pem"))
        _, (_, mark), _ = self.linux_host(
            "Init", self.server, "business", "check", "CalcZoiFromKey", "1632000000147", "42434.5", "0.135")

        environment = {**self.login, "KORVALE_TEST_SERVER": self.server, "KORVALE_TEST_MARK": mark, "no_proxy": "127.0.0.1",
                       "KORVALE_TEST_SERVICE": service, "KORVALE_TRUSTED_ROOTS": windows_path(certificate)}
        for suites in SUITES[options.bits]:
            with self.subTest(suites):
                status, output, errors = run(
                    [*options.wine, self.folder / "windows_tests.exe", f"--gtest_filter={suites}"], environment)
                print("", *output, sep="\n")
                self.assertEqual(status, 0, errors)
                self.assertRegex("\n".join(output), r"PASSED  \] [1-9]")


def picture_size(path):
    """The width and height of a PNG file, or None if it is not one."""
    header = path.read_bytes()[:24]
    if len(header) < 24 or header[:8] != b"\x89PNG\r\n\x1a\n" or header[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", header[16:])


class Gallery(unittest.TestCase):
    """The gallery's pictures, taken of real windows, with the sample data of a server outside it."""

    @classmethod
    def setUpClass(cls):
        if options.bits != 64:
            raise unittest.SkipTest("the emulator of 32-bit programs survives no real window")
        cls.folder = Path(cls.enterClassContext(tempfile.TemporaryDirectory()))
        # The scripts that the Linux gallery loads into its own server.
        skin = (ROOT / "resources/skins/default.skin").read_bytes().hex()
        (cls.folder / "skin.sql").write_text(
            f"insert tSV_SetSkinsProgram (acName, acVersion, acStream) values ('Korvale', '12.X', 0x{skin})\n")
        scripts = [ROOT / "testing/database" / name for name in ("schema.sql", "authorization.sql", "authorization-sample.sql")]
        scripts += [ROOT / "hosts/gallery/sample.sql", cls.folder / "skin.sql"]
        cls.login = {"KORVALE_PASSWORD": secrets.token_hex(8)}
        cls.server = cls.enterClassContext(serving(
            "korvale-testdb", "--port", "0", "--user", "gallery", "--password", cls.login["KORVALE_PASSWORD"],
            "--database", "business", *(word for script in scripts for word in ("--script", script))))

        status, _, errors = run([LINUX_BIN / "korvale-gallery", "--screenshots", cls.folder / "linux"], {})
        assert status == 0, "\n".join(errors)
        cls.expected = {path.name: path for path in (cls.folder / "linux").iterdir()}

    def test_saves_every_picture_that_the_linux_gallery_saves(self):
        # Left beside the build, as the Linux build leaves its own.
        pictures = options.bin.parent / "screenshots"
        shutil.rmtree(pictures, ignore_errors=True)
        status, _, errors = run([*options.wine, options.bin / "korvale-gallery.exe", "--screenshots",
                                 windows_path(pictures), "--server", self.server, "--user", "gallery"], self.login)
        self.assertEqual(status, 0, "\n".join(errors))
        self.assertCountEqual([path.name for path in pictures.iterdir()], self.expected)
        for name, expected in sorted(self.expected.items()):
            with self.subTest(name):
                made = pictures / name
                (width, height), (expected_width, expected_height) = picture_size(made) or (0, 0), picture_size(expected)
                # Fonts differ, so texts and the windows that fit them may too, a little.
                self.assertLess(abs(width - expected_width), expected_width / 4, f"width {width}, not {expected_width}")
                self.assertLess(abs(height - expected_height), expected_height / 4, f"height {height}, not {expected_height}")
                # What is drawn takes room in the file: a blank or black window compresses to nearly nothing.
                self.assertGreater(made.stat().st_size / (width * height),
                                   expected.stat().st_size / (expected_width * expected_height) / 3)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--bits", type=int, required=True)
    parser.add_argument("--objdump", required=True)
    parser.add_argument("--bin", type=Path, required=True)
    parser.add_argument("wine", nargs="+", help="the command that starts a Windows program")
    options = parser.parse_args()
    unittest.main(argv=sys.argv[:1], verbosity=2)
