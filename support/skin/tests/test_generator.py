"""The skin generator: the same bytes on every run, and layout checks that
refuse faulty page descriptions before any file is written."""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SKIN = os.path.dirname(HERE)
ROOT = os.path.dirname(os.path.dirname(SKIN))
sys.path.insert(0, SKIN)

from skingen.build import SkinWriter, ini_bytes  # noqa: E402
from skingen.fonts import FontFile  # noqa: E402
from skingen.layout import (Caption, Control, FixedNames, Page, Painted, Rect,  # noqa: E402
                            Reserved, ScreenNames, check)
from skingen.texts import language_of, read_texts  # noqa: E402
from skingen.widgets import PushButton  # noqa: E402

FONT = os.environ.get('MOUSE_SKIN_FONT',
                      '/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Medium.ttf')
# Every language's table; English first.
TABLES = os.environ.get('MOUSE_SKIN_TEXTS', os.pathsep.join(
    os.path.join(ROOT, 'support', 'lang', name) for name in ('Lang.rc', 'Lang_DE.rc',
                                                             'Lang_FR.rc'))).split(os.pathsep)
TEXTS = TABLES[0]


def run_generator(*args):
    subprocess.run([sys.executable, '-B', os.path.join(SKIN, 'generate.py'), *args], check=True,
                   stdout=subprocess.DEVNULL)


def folder_bytes(folder):
    files = {}
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), 'rb') as f:
            files[name] = f.read()
    return files


class SameBytesEveryRun(unittest.TestCase):
    def test_skin_and_program_pictures(self):
        with tempfile.TemporaryDirectory() as first, tempfile.TemporaryDirectory() as second:
            for out in (first, second):
                run_generator('skin', '--out', os.path.join(out, 'Skins'), '--font', FONT,
                              '--texts', *TABLES)
                run_generator('program-pictures', '--out', os.path.join(out, 'pictures'))
            for part in ('Skins', 'pictures'):
                a = folder_bytes(os.path.join(first, part))
                b = folder_bytes(os.path.join(second, part))
                self.assertGreater(len(a), 0, part)
                self.assertEqual(sorted(a), sorted(b), part)
                changed = [name for name in a if a[name] != b[name]]
                self.assertEqual(changed, [], part)


def sample_page(**changes):
    """A page of 100 x 60 with two buttons, a painted text and a list."""
    controls = changes.pop('controls', [
        Control('1', 'first', Rect(4, 30, 40, 20), PushButton(), 'tip', Caption('OK', (18, 7))),
        Control('2', 'second', Rect(50, 30, 40, 20), PushButton(), 1402),
    ])
    fields = dict(name='sample', window='CSample', size=(100, 60),
                  files=FixedNames('sample', 'sample_mask.bmp', 'sample.ini'),
                  backdrop=lambda c: None, controls=controls,
                  painted=[Painted('Heading', (17, 6), (255, 255, 255), at=(4, 4))],
                  reserved=[Reserved(Rect(60, 2, 36, 24), 'a list')], keys=('1', '2'))
    fields.update(changes)
    return Page(**fields)


def button(key, x, y, w=40, h=20, tip='', caption=None):
    return Control(key, f'button {key}', Rect(x, y, w, h), PushButton(), tip, caption)


class LayoutChecks(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.fonts = FontFile(FONT)
        cls.texts = read_texts(TEXTS)

    def problems(self, page, mask=None):
        return check(page, self.texts, self.fonts, mask)

    def test_a_sound_page_passes(self):
        self.assertEqual(self.problems(sample_page()), [])

    def test_faults_are_named(self):
        from PIL import Image
        cut = Image.new('RGB', (100, 60), (0, 0, 0))
        cut.paste((255, 255, 255), (0, 50, 100, 60))  # the outline ends at row 50
        cases = [
            ('overlap', [button('1', 4, 30), button('2', 30, 30)], None, 'overlap'),
            ('on a painted text', [button('1', 4, 8), button('2', 50, 30)], None,
             "covers text 'Heading'"),
            ('on a list', [button('1', 4, 30), button('2', 50, 20)], None, 'covers a list'),
            ('off the page', [button('1', 4, 30), button('2', 70, 30)], None, 'leaves the page'),
            ('missing key', [button('1', 4, 30)], None, 'key "2" is not described'),
            ('key not read', [button('1', 4, 30), button('3', 50, 30)], None, 'not read'),
            ('empty', [button('1', 4, 30, w=0), button('2', 50, 30)], None, 'is empty'),
            ('long caption', [button('1', 4, 30, caption=Caption(1107, (18, 7))),
                              button('2', 50, 30)], None, 'caption'),
            ('comma in tip', [button('1', 4, 30, tip='Open, then close'), button('2', 50, 30)],
             None, 'holds a comma'),
            ('tip without its text', [button('1', 4, 30, tip=99999), button('2', 50, 30)],
             None, 'tooltip text 99999 is missing'),
            ('outside the outline', [button('1', 4, 36), button('2', 50, 30)], cut,
             'outside the outline'),
        ]
        for what, controls, mask, expected in cases:
            with self.subTest(what):
                problems = self.problems(sample_page(controls=controls), mask)
                self.assertTrue(any(expected in p for p in problems), problems)


class EveryLanguage(unittest.TestCase):
    """A text must fit its place in every language, not only in English."""

    # Short texts in English; the other language makes one of them wide.
    ENGLISH = {117: 'OK', 1203: 'Go', 1402: 'Speed', 1403: 'X', 1404: 'Y', 1107: 'Two words'}

    @classmethod
    def setUpClass(cls):
        cls.fonts = FontFile(FONT)

    def build(self, page, other):
        from skingen.build import Kit, SkinWriter, build_page
        kit = Kit(self.fonts, self.ENGLISH, {'en': self.ENGLISH, 'xx': other})
        build_page(page, kit, SkinWriter())

    def test_the_real_tables_name_every_language(self):
        self.assertGreaterEqual(len(TABLES), 3)
        self.assertEqual(sorted(language_of(t) for t in TABLES), ['de', 'en', 'fr'])

    def test_a_text_too_long_in_one_language_is_refused_and_named(self):
        wide = 'Ausgesprochen lange Beschriftung'
        cases = [
            ('caption', sample_page(controls=[
                button('1', 4, 30, caption=Caption(117, (18, 7))), button('2', 50, 30)]),
             {117: wide}, "xx: control \"1\" (button 1) at (4, 30) 40 x 20: caption"),
            ('list entry', sample_page(reserved=[
                Reserved(Rect(60, 2, 36, 24), 'a list', (1203,), 30)]),
             {1203: wide}, "xx: a list: entry"),
            ('painted room', sample_page(painted=[
                Painted(1402, (17, 6), (255, 255, 255), at=(4, 4), room=50)]),
             {1402: wide}, 'xx: text 1402 needs'),
            ('painted on one row', sample_page(painted=[
                Painted(1403, (17, 6), (255, 255, 255), at=(4, 4)),
                Painted(1404, (17, 6), (255, 255, 255), at=(30, 5))]),
             {1403: wide}, 'runs into text 1404'),
            ('wrapped', sample_page(painted=[
                Painted(1107, (16, 6), (255, 255, 255), box=(4, 4, 96, 24))]),
             {1107: wide + ' ' + wide}, 'lines do not fit'),
            ('tooltip', sample_page(controls=[button('1', 4, 30, tip=1402), button('2', 50, 30)]),
             {1402: wide * 3}, 'xx: tooltip'),
        ]
        for what, page, changed, expected in cases:
            with self.subTest(what):
                self.build(page, self.ENGLISH)  # fits in English
                with self.assertRaises(ValueError) as refused:
                    self.build(page, {**self.ENGLISH, **changed})
                self.assertIn(expected, str(refused.exception))


class SkinFiles(unittest.TestCase):
    def test_shared_file_must_agree(self):
        writer = SkinWriter()
        writer.add('page_mask.bmp', b'one', 'first page')
        writer.add('page_mask.bmp', b'one', 'second page')
        with self.assertRaises(ValueError):
            writer.add('page_mask.bmp', b'two', 'third page')

    def test_ini_values_read_back_by_the_control_rule(self):
        """Every value has six fields, so a control without a tooltip reads
        back an empty text, not its height."""
        page = sample_page(files=ScreenNames('sample.ini', 'page_mask.bmp', 'sample'))
        text = ini_bytes(page).decode('ascii')
        self.assertTrue(text.endswith('\r\n'))
        lines = text.split('\r\n')
        self.assertEqual(lines[0], '[SCREEN]')
        self.assertIn('Normal=sample_normal.JPG', lines)
        values = dict(line.split('=', 1) for line in lines[lines.index('[BUTTONINFO]') + 1:]
                      if line)
        for control in page.controls:
            value = values[control.key]
            rest = value.split(',', 1)[1]
            numbers = [int(v) for v in rest.split(',')[:4]]
            tip = rest.rsplit(',', 1)[1].strip()
            r = control.rect
            self.assertEqual(numbers, [r.x, r.y, r.w, r.h], value)
            # A numbered tip is written as "#N", a literal one as it is.
            expected = f'#{control.tip}' if isinstance(control.tip, int) else control.tip
            self.assertEqual(tip, expected, value)
        self.assertEqual(values['2'].rsplit(',', 1)[1], '#1402')


class StatePictures(unittest.TestCase):
    def test_controls_answer_the_mouse_visibly(self):
        """Under the mouse a control lightens, pressed or chosen it changes
        more: its over and down images differ clearly from its normal one."""
        import pages
        from skingen.build import Kit, render_states
        kit = Kit(FontFile(FONT), read_texts(TEXTS))
        for page in pages.all_pages(kit):
            pictures = render_states(page, ('normal', 'over', 'down'))
            for control in page.controls:
                if not control.widget.reacts:
                    continue
                r = control.rect
                x0, y0, x1, y1 = control.widget.reacting_part or (0, 0, r.w, r.h)
                box = (r.x + x0, r.y + y0, r.x + x1, r.y + y1)
                normal = pictures['normal'].crop(box)
                for state, least in (('over', 4.0), ('down', 12.0)):
                    with self.subTest(page=page.name, key=control.key, state=state):
                        self.assertGreater(mean_difference(normal, pictures[state].crop(box)),
                                           least)


def mean_difference(a, b):
    """Mean absolute difference of two pictures' channels (0..255)."""
    from PIL import ImageChops, ImageStat
    return sum(ImageStat.Stat(ImageChops.difference(a, b)).mean) / 3


if __name__ == '__main__':
    unittest.main()
