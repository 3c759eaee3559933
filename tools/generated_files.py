"""What every picture generator under tools/ shares: write the files it makes, or with --check
compare them with what is committed, and in the folders it owns remove (or report) the pictures it
no longer makes.

A generator gives a function `wanted(root)` answering ({repo-relative path: text}, [owned folders])
and calls `main(tool, doc, wanted)` from its own `__main__`.
"""
import argparse
import os
import sys


def is_picture(name):
    return name.endswith('.svg') or name.endswith('.pivot')


def sync(tool, root, wanted, owned_folders, check):
    """Writes what differs (check=False) or reports it (check=True); answers whether all matched."""
    problems = []
    for rel, text in sorted(wanted.items()):
        path = os.path.join(root, rel)
        old = None
        if os.path.exists(path):
            with open(path, encoding='utf-8') as fh:
                old = fh.read()
        if old == text:
            continue
        if check:
            problems.append('%s: %s' % (rel, 'missing' if old is None else 'differs from what the generator writes'))
        else:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'w', encoding='utf-8') as fh:
                fh.write(text)
    for folder in owned_folders:
        path = os.path.join(root, folder)
        present = sorted(os.listdir(path)) if os.path.isdir(path) else []
        for name in present:
            rel = os.path.join(folder, name)
            if rel in wanted or not is_picture(name):
                continue
            if check:
                problems.append('%s: not written by the generator' % rel)
            else:
                os.remove(os.path.join(path, name))
    if not check:
        print('%s: %d files' % (tool, len(wanted)))
        return True
    for p in problems:
        print('%s: %s' % (tool, p), file=sys.stderr)
    if problems:
        print('%s: run python3 tools/%s/generate.py and commit what it writes' % (tool, tool), file=sys.stderr)
    return not problems


def main(tool, doc, wanted):
    ap = argparse.ArgumentParser(description=doc.split('\n\n')[0])
    ap.add_argument('--root', default=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'),
                    help='the repository (default: the one holding this script)')
    ap.add_argument('--check', action='store_true', help='compare the files on disk instead of writing them')
    args = ap.parse_args()
    root = os.path.abspath(args.root)
    files, folders = wanted(root)
    return 0 if sync(tool, root, files, folders, args.check) else 1
