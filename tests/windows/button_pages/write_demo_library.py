"""Writes a macro library file with two macros for the screenshots: one of
keys only, one of keys with pauses and mouse-button events.
write_demo_library.py <path of sequence.dat>"""
import os
import struct
import sys

PRESS, RELEASE = 1, 2


def entry(name, play_count, events):
    data = name.encode('utf-16-le').ljust(100, b'\0')
    data += struct.pack('<ii', play_count, len(events))
    for key, action, delay in events:
        data += struct.pack('<BBH', key, action, delay)
    data = data.ljust(268, b'\0')
    return data.hex().upper() + format(sum(data) % 256, '02X')


macros = [
    entry('Copy paste', 1, [(0xE0, PRESS, 0), (0x06, PRESS, 0), (0x06, RELEASE, 0),
                            (0xE0, RELEASE, 0)]),
    entry('Burst', 3, [(0xF1, PRESS, 35), (0xF1, RELEASE, 120), (0x2C, PRESS, 0),
                       (0x2C, RELEASE, 250), (0xF2, PRESS, 0), (0xF2, RELEASE, 0),
                       (0x58, PRESS, 1500), (0x58, RELEASE, 0)]),
]
os.makedirs(os.path.dirname(sys.argv[1]), exist_ok=True)
with open(sys.argv[1], 'w', encoding='ascii', newline='\r\n') as f:
    f.write('[Macros]\n')
    f.write(f'number={len(macros)}\n')
    for i, value in enumerate(macros):
        f.write(f'{i}={value}\n')
