"""Writing a benchmark's tables into the README, between its markers."""


def write_section(path, name, text):
    """Puts `text` between the lines "<!-- NAME begin -->" and
    "<!-- NAME end -->" of the file, in place of what was there."""
    begin, end = "<!-- %s begin -->" % name, "<!-- %s end -->" % name
    with open(path) as f:
        readme = f.read()
    first = readme.index(begin) + len(begin)
    last = readme.index(end)
    with open(path, "w") as f:
        f.write(readme[:first] + "\n" + text + "\n" + readme[last:])
