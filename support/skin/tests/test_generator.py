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
from skingen.texts import read_texts  # noqa: E402
from skingen.widgets import PushButton  # noqa: E402

FONT = os.environ.get('MOUSE_SKIN_FONT',
                      '/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Medium.ttf')
TEXTS = os.environ.get('MOUSE_SKIN_TEXTS', os.path.join(ROOT, 'support', 'lang', 'Lang.rc'))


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
                              '--texts', TEXTS)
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
        Control('2', 'second', Rect(50, 30, 40, 20), PushButton(), ''),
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
            ('outside the outline', [button('1', 4, 36), button('2', 50, 30)], cut,
             'outside the outline'),
        ]
        for what, controls, mask, expected in cases:
            with self.subTest(what):
                problems = self.problems(sample_page(controls=controls), mask)
                self.assertTrue(any(expected in p for p in problems), problems)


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
            self.assertEqual(tip, control.tip, value)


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
