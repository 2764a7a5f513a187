"""Makes the game's pictures and sounds: only those whose sources have changed.

It can be stopped at any time; the next run carries on from the last finished job.
"""

import argparse
import signal
import sys

from pipeline.runner import Runner, find_jobs, matches


def parse_arguments():
    parser = argparse.ArgumentParser(prog="art/build", description=__doc__)
    parser.add_argument(
        "names",
        nargs="*",
        metavar="NAME",
        help="whole words of job names, with wildcards: sound, area0-book, 'area0*' (default: all)",
    )
    parser.add_argument(
        "--draft", action="store_true", help="work quickly and roughly, into art/.cache/draft"
    )
    parser.add_argument("--force", action="store_true", help="make it even if it is up to date")
    parser.add_argument("--list", action="store_true", help="only say what is out of date")
    parser.add_argument(
        "--sheet", metavar="AREA", help="make contact sheets of an area or stage, to judge it by"
    )
    parser.add_argument(
        "--preview", action="store_true", help="only draft the named stages' views, for modelling"
    )
    return parser.parse_args()


def select(jobs, patterns):
    for pattern in patterns:
        if not any(matches(name, pattern) for name in jobs):
            sys.exit(f"art/build: no job is called {pattern}; see art/build --list")
    return [name for name in jobs if not patterns or any(matches(name, p) for p in patterns)]


def main():
    # Unwind on being terminated as on an interrupt, so that tools and temporary files go too.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("art/build: stopped"))
    arguments = parse_arguments()
    if arguments.sheet:
        from pictures.contact_sheet import make_contact_sheets

        print(*make_contact_sheets(arguments.sheet, arguments.draft), sep="\n")
        return
    if arguments.preview:
        from pictures.preview import make_previews

        print(*make_previews(arguments.names), sep="\n")
        return
    jobs = find_jobs()
    names = select(jobs, arguments.names)
    runner = Runner(jobs, arguments.draft, arguments.force)
    if arguments.list:
        for name in names:
            print("up to date " if runner.is_current(name) else "OUT OF DATE", name)
        return
    for name in names:
        runner.run(name)
    print(f"{len(runner.made)} made, {len(set(names) - set(runner.made))} up to date")


if __name__ == "__main__":
    main()
