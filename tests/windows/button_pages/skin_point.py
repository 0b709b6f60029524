"""Prints the screen offset "x y" of the centre of a skin control inside the
main window: skin_point.py <ini> <key> <area left> <area top>."""
import sys

ini, key, left, top = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
in_section = False
with open(ini, encoding='ascii') as f:
    for line in f:
        line = line.strip()
        if line.startswith('['):
            in_section = line == '[BUTTONINFO]'
        elif in_section and line.split('=', 1)[0] == key:
            fields = line.split('=', 1)[1].split(',')
            x, y, w, h = (int(v) for v in fields[1:5])
            print(left + x + w // 2, top + y + h // 2)
            sys.exit(0)
sys.exit(f'{ini}: no key {key}')
