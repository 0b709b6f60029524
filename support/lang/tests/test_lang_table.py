"""The build's check of the language tables: every real table passes, and a
table with a missing, stray or badly written text is refused."""
import contextlib
import io
import os
import sys
import tempfile
import unittest

LANG = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, LANG)

import lang_table  # noqa: E402

TEXT_IDS = os.path.join(LANG, 'text_ids.h')
TABLES = {'Lang.rc': 9, 'Lang_DE.rc': 7, 'Lang_FR.rc': 12}


def english_lines():
    with open(os.path.join(LANG, 'Lang.rc'), encoding='utf-8') as f:
        return f.read().split('\n')


class Tables(unittest.TestCase):
    def test_every_table_is_complete_and_sound(self):
        constants = lang_table.read_text_ids(TEXT_IDS)
        self.assertGreater(len(constants), 100, 'the constants of text_ids.h are read')
        for name, language in TABLES.items():
            with self.subTest(name):
                table = lang_table.Table(os.path.join(LANG, name))
                self.assertEqual(lang_table.check(table, constants, language), [])

    def test_faults_are_named(self):
        constants = lang_table.read_text_ids(TEXT_IDS)
        lines = english_lines()
        cases = [
            ('missing', lambda l: [x for x in l if '// kTextTrayExit' not in x],
             'kTextTrayExit (1101) has no text'),
            ('twice', lambda l: l[:l.index('END')] + ['  1101, "Quit"  // kTextTrayExit'] +
             l[l.index('END'):], 'is already on line'),
            ('unknown', lambda l: l[:l.index('END')] + ['  1999, "Hello"  // kTextHello'] +
             l[l.index('END'):], 'kTextHello is no text constant'),
            ('wrong number', lambda l: [x.replace('1101, "Exit"', '1199, "Exit"') for x in l],
             'is text 1101, not 1199'),
            ('accelerator', lambda l: [x.replace('"Exit"', '"E&xit"') for x in l], "'&'"),
            ('blank', lambda l: [x.replace('"Exit"', '"Exit "') for x in l], 'blank'),
            ('empty', lambda l: [x.replace('"Exit"', '""') for x in l], 'is empty'),
            ('garbled', lambda l: [x.replace('1101, "Exit"', '1101 "Exit"') for x in l],
             'not an entry'),
            ('another language', lambda l: l, 'primary language 7'),
        ]
        for what, change, expected in cases:
            with self.subTest(what), tempfile.TemporaryDirectory() as folder:
                path = os.path.join(folder, 'Lang_XX.rc')
                with open(path, 'w', encoding='utf-8') as f:
                    f.write('\n'.join(change(list(lines))))
                language = 7 if what == 'another language' else 9
                faults = lang_table.check(lang_table.Table(path), constants, language)
                self.assertTrue(any(expected in fault for fault in faults), faults)

    def test_the_command_refuses_a_table_and_writes_no_mark(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, 'Lang_XX.rc')
            stamp = os.path.join(folder, 'checked')
            with open(path, 'w', encoding='utf-8') as f:
                f.write('\n'.join(x for x in english_lines() if 'kTextTrayTip' not in x))
            with contextlib.redirect_stderr(io.StringIO()) as errors:
                self.assertEqual(lang_table.main(['check', TEXT_IDS, path, '--language', '9',
                                                  '--stamp', stamp]), 1)
            self.assertIn('kTextTrayTip (1102) has no text', errors.getvalue())
            self.assertFalse(os.path.exists(stamp))
            self.assertEqual(lang_table.main(['check', TEXT_IDS, os.path.join(LANG, 'Lang.rc'),
                                              '--language', '9', '--stamp', stamp]), 0)
            self.assertTrue(os.path.exists(stamp))


if __name__ == '__main__':
    unittest.main()
