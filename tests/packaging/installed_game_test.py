#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Ostaveen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game as a distribution ships it, installed into a temporary prefix.

usage: installed_game_test.py CHECK BUILD_DIR SOURCE_DIR APP_ID VERSION
  install     the installed layout, and the installed game started from an empty folder: it finds
              its demo data through XDG_DATA_DIRS and reaches the title; with no data anywhere it
              says so and names the folders it searched
  validators  desktop-file-validate and appstreamcli validate --no-net on the installed files
  licences    reuse lint on the source tree
  debian      the Debian package cpack makes: its layout, and lintian finds neither error nor warning
Exit 0 when the check holds, 77 (skipped) when a tool it needs is missing, 1 otherwise."""
import gzip
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SKIP = 77
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)

check, build, source, app_id, version = sys.argv[1:6]
problems = []


def need(cond, what):
    if not cond:
        problems.append(what)
    return cond


def skip(why):
    print('skipped: ' + why)
    sys.exit(SKIP)


def install(prefix):
    cmake = os.environ.get('CMAKE_COMMAND', 'cmake')
    subprocess.run([cmake, '--install', build, '--prefix', prefix], check=True,
                   stdout=subprocess.DEVNULL)


def png_size(path):
    with open(path, 'rb') as f:
        head = f.read(24)
    if head[:8] != b'\x89PNG\r\n\x1a\n':
        return None
    return struct.unpack('>II', head[16:24])


def replay(prefix, cwd, data_dirs, text, *options):
    """The installed game with no window, started in cwd, with only these data folders."""
    env = dict(os.environ, XDG_DATA_HOME=os.path.join(cwd, 'no-data-home'),
               XDG_DATA_DIRS=data_dirs)
    game = os.path.join(prefix, 'bin', 'ostaveen')
    p = subprocess.run([game, *options, '--replay', '-'], cwd=cwd, env=env, input=text.encode(),
                       capture_output=True, timeout=120)
    return p.returncode, p.stdout.decode('utf-8', 'replace'), p.stderr.decode('utf-8', 'replace')


def check_layout(prefix):
    share = os.path.join(prefix, 'share')
    for program in ('ostaveen', 'ostaveen-archive'):
        need(os.access(os.path.join(prefix, 'bin', program), os.X_OK), 'bin/%s is installed' % program)
    for module, what in (('ostaveen-qt.so', 'the Qt module'), ('ostaveen-replay.so', 'the replay module'),
                         ('ostaveen-sound.so', 'the sound module')):
        need(os.path.isfile(os.path.join(prefix, 'lib', 'ostaveen', module)),
             '%s lib/ostaveen/%s is installed' % (what, module))
    data = os.path.join(share, 'ostaveen', 'data')
    for name in ('pela_t.red', 'wav/01.wav', 'wav/zr_6.wav', 'wav/03.wav', 'wav/04.wav'):
        need(os.path.isfile(os.path.join(data, name)), 'share/ostaveen/data/%s is installed' % name)
    for n in ICON_SIZES:
        icon = os.path.join(share, 'icons', 'hicolor', '%dx%d' % (n, n), 'apps', app_id + '.png')
        need(os.path.isfile(icon) and png_size(icon) == (n, n), 'a %d-pixel PNG icon at %s' % (n, icon))
    for page in ('ostaveen.6.gz', 'ostaveen-archive.6.gz'):
        path = os.path.join(share, 'man', 'man6', page)
        if need(os.path.isfile(path), 'share/man/man6/%s is installed' % page):
            need(gzip.open(path).read().startswith(b'.\\"'), '%s is a manual page' % page)
    need(os.path.isfile(os.path.join(share, 'doc', 'ostaveen', 'copyright')), 'the copyright file is installed')

    desktop = os.path.join(share, 'applications', app_id + '.desktop')
    if need(os.path.isfile(desktop), 'share/applications/%s.desktop is installed' % app_id):
        lines = open(desktop, encoding='utf-8').read().splitlines()
        need('Icon=' + app_id in lines, 'the desktop file names the icon ' + app_id)
        need('Exec=ostaveen' in lines, 'the desktop file starts ostaveen')
        need(any(l.startswith('Name[ja]=') for l in lines), 'the desktop file has a Japanese name')
        categories = [l for l in lines if l.startswith('Categories=')]
        need(categories and {'Game', 'BoardGame'} <= set(categories[0][11:].split(';')),
             'the desktop file is in Game and BoardGame')

    metainfo = os.path.join(share, 'metainfo', app_id + '.metainfo.xml')
    if need(os.path.isfile(metainfo), 'share/metainfo/%s.metainfo.xml is installed' % app_id):
        root = ET.parse(metainfo).getroot()
        need(root.findtext('id') == app_id, 'the metainfo id is ' + app_id)
        need(root.findtext('launchable') == app_id + '.desktop', 'the metainfo launches the desktop file')
        need(root.find('content_rating[@type="oars-1.1"]') is not None, 'the metainfo has an OARS rating')
        releases = [r.get('version') for r in root.iter('release')]
        need(releases[:1] == [version], 'the newest release is %s (got %s)' % (version, releases))


def check_installed_game(prefix):
    share = os.path.join(prefix, 'share')
    with tempfile.TemporaryDirectory() as empty:
        # Qt's own option and --seed=N are taken as well.
        rc, out, err = replay(prefix, empty, share + ':' + os.path.join(empty, 'nowhere'),
                              'wait 3000\nstate\n', '-platform', 'offscreen', '--seed=3')
        states = [json.loads(l[6:]) for l in out.splitlines() if l.startswith('state ')]
        need(rc == 0, 'the installed replay exits 0 (got %d: %s)' % (rc, err.strip()[:200]))
        need(states and states[-1].get('ScreenNo') == 1 and states[-1].get('FormTag') == 0,
             'from an empty folder the installed game finds its demo data and reaches the title')
        need('message' not in out, 'no message when the data is found (got %r)' % out[:100])

        nowhere = os.path.join(empty, 'nowhere')
        rc, out, err = replay(prefix, empty, nowhere, 'state\n')
        need(rc == 0 and out.startswith('message ファイルが足りません\\n\n'),
             'with no data anywhere the game shows its message (got %r)' % out[:80])
        for folder in (empty, os.path.join(empty, 'no-data-home', 'ostaveen'),
                       os.path.join(nowhere, 'ostaveen')):
            need(folder in err, 'standard error names the folder %s (got %r)' % (folder, err))

        # A second replay on the text the first prepared runs without Qt, from the installed
        # replay module, and says the same.
        data = os.path.join(share, 'ostaveen')
        game = os.path.join(prefix, 'bin', 'ostaveen')
        trace = os.path.join(empty, 'ld')
        env = dict(os.environ, XDG_CACHE_HOME=os.path.join(empty, 'cache'))
        runs = []
        for n in range(2):
            if n == 1:
                env.update(LD_DEBUG='files', LD_DEBUG_OUTPUT=trace)
            p = subprocess.run([game, '--data', data, '--seed', '3', '--replay', '-'], cwd=empty,
                               env=env, input=b'wait 3000\nstate\n', capture_output=True, timeout=120)
            runs.append((p.returncode, p.stdout))
        need(runs[0] == runs[1] and runs[0][0] == 0 and b'state ' in runs[0][1],
             'a replay on kept text gives the same output (got %r)' % (runs,))
        account = ''.join(open(os.path.join(empty, f), errors='replace').read()
                          for f in os.listdir(empty) if f.startswith('ld.'))
        if account:
            need('ostaveen-replay.so' in account and 'ostaveen-qt.so' not in account,
                 'a replay on kept text loads the installed replay module and not Qt\'s')


def need_tools(tools):
    """Skips the check unless every tool (name: the Debian package that brings it) is there."""
    missing = [t for t in tools if shutil.which(t) is None]
    if missing:
        skip('%s not found; scripts/install-deps packaging installs %s'
             % (', '.join(missing), ', '.join(tools[t] for t in missing)))


def need_validators():
    need_tools({'desktop-file-validate': 'desktop-file-utils', 'appstreamcli': 'appstream'})


def check_validators(prefix):
    share = os.path.join(prefix, 'share')
    for command in (['desktop-file-validate', os.path.join(share, 'applications', app_id + '.desktop')],
                    ['appstreamcli', 'validate', '--no-net',
                     os.path.join(share, 'metainfo', app_id + '.metainfo.xml')]):
        p = subprocess.run(command, capture_output=True, text=True)
        need(p.returncode == 0, '%s passes:\n%s%s' % (command[0], p.stdout, p.stderr))


def check_licences():
    if shutil.which('reuse') is None:
        skip('reuse not found; scripts/install-deps packaging installs it')
    if not os.path.exists(os.path.join(source, '.git')):
        skip('not a git checkout: reuse could not tell the build folders from the sources')
    p = subprocess.run(['reuse', 'lint'], cwd=source, capture_output=True, text=True)
    need(p.returncode == 0, 'reuse lint passes:\n' + p.stdout[-3000:] + p.stderr)


def check_debian():
    need_tools({'cpack': 'cmake', 'dpkg-deb': 'dpkg', 'dpkg-shlibdeps': 'dpkg-dev', 'lintian': 'lintian'})
    with tempfile.TemporaryDirectory() as out:
        p = subprocess.run(['cpack', '-G', 'DEB', '--config', os.path.join(build, 'CPackConfig.cmake'),
                            '-B', out], capture_output=True, text=True)
        debs = [f for f in os.listdir(out) if f.endswith('.deb')]
        if not need(p.returncode == 0 and len(debs) == 1, 'cpack makes one package:\n' + p.stdout + p.stderr):
            return
        deb = os.path.join(out, debs[0])
        files = subprocess.run(['dpkg-deb', '--contents', deb], capture_output=True, text=True,
                               check=True).stdout
        for path in ('./usr/games/ostaveen', './usr/games/ostaveen-archive',
                     './usr/lib/games/ostaveen/ostaveen-qt.so', './usr/lib/games/ostaveen/ostaveen-replay.so',
                     './usr/lib/games/ostaveen/ostaveen-sound.so',
                     './usr/share/ostaveen/data/pela_t.red'):
            need(' ' + path + '\n' in files, 'the package holds ' + path)
        need('./usr/bin/' not in files, 'the package has no /usr/bin (Debian keeps games in /usr/games)')
        p = subprocess.run(['lintian', '--no-tag-display-limit', deb], capture_output=True, text=True)
        tags = [l for l in p.stdout.splitlines() if l[:2] in ('E:', 'W:')]
        need(not tags, 'lintian finds no error or warning:\n' + '\n'.join(tags))


if check == 'licences':
    check_licences()
elif check == 'debian':
    check_debian()
elif check in ('install', 'validators'):
    if check == 'validators':
        need_validators()
    with tempfile.TemporaryDirectory() as prefix:
        install(prefix)
        if check == 'install':
            check_layout(prefix)
            check_installed_game(prefix)
        else:
            check_validators(prefix)
else:
    sys.exit('unknown check ' + check)

for p in problems:
    print(p)
print('%s: %d problem(s)' % (check, len(problems)))
sys.exit(1 if problems else 0)
