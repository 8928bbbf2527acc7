#!/usr/bin/env python3
"""Generates the help topic table help/resources/HelpTopics.tsv.

Reads the topic list (tools/help/HelpTopicList.txt), the program's own chapters
(tools/help/HelpOwnChapters.txt), the further columns of single topics
(tools/help/HelpTopicDetails.tsv) and the message table (resources/messages/messages.tsv),
and writes one row per topic in the order in which the tree is built (depth first, parents
before children, children in display order):

    help id, parent id, position among the parent's children, title message id, first and
    second context title message ids (0: none), image index (-1: none), shown ("1", "0" or
    "EditUGLConfig"), documented class name, mode, panel name, origin ("listed" for the
    topic list, "own" for the program's own chapters), title text

A title is the lowest message id whose English text equals it. A title that has no message
yet gets the id 0 and its English text in the last column (shown as it stands in every
language) until a message row with that text is added and the script is run again. A topic without a stated
context gets its parent's title as context when its own title occurs more than once among
the listed topics, so that the index tells them apart; the top chapters get none. The output is
checked in and deterministic; run the script again after changing its inputs:

    python3 tools/gen_help_topics.py [--check]

With --check it writes nothing and fails when the checked-in table differs. Standard library
only.
"""

import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
DATA = os.path.join(ROOT, "tools", "help")
OUTPUT = os.path.join(ROOT, "help", "resources", "HelpTopics.tsv")
MESSAGES = os.path.join(ROOT, "resources", "messages", "messages.tsv")
ROOT_ID = 56
ROOT_TITLE = "Kolvex Help"

LINE = re.compile(r"^- (\d+): (.*)$")
ITEM = re.compile(r"^(\d+) ?(.*?) ?(?:\{(hidden|EditUGLConfig|own chapter)\})?$")


def fail(text):
    sys.stderr.write("gen_help_topics: %s\n" % text)
    sys.exit(1)


def data_lines(name):
    with open(os.path.join(DATA, name), encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                yield number, line


def read_messages():
    """English text -> lowest id."""
    ids = {}
    with open(MESSAGES, encoding="utf-8") as f:
        for line in f:
            cells = line.rstrip("\n").split("\t")
            if len(cells) < 3 or not cells[0].isdigit() or cells[2] != "en":
                continue
            number = int(cells[0])
            if cells[1] not in ids or number < ids[cells[1]]:
                ids[cells[1]] = number
    return ids


class Topic:
    def __init__(self, hid, title, shown, origin):
        self.id = hid
        self.title = title
        self.shown = shown
        self.origin = origin
        self.children = []
        self.parent = None
        self.contexts = None   # None: the rule; else a list of texts or ids
        self.image = -1
        self.control = ""
        self.mode = 0


def read_list(name, topics, children, titles=None):
    for number, line in data_lines(name):
        if line.startswith("= "):
            hid, title = line[2:].split(" ", 1)
            titles[int(hid)] = title
            continue
        match = LINE.match(line)
        if not match:
            fail("%s:%d: no topic line" % (name, number))
        parent = int(match.group(1))
        if parent in children:
            fail("%s:%d: %d has two child lines" % (name, number, parent))
        children[parent] = []
        for item in match.group(2).split("; "):
            found = ITEM.match(item)
            if not found:
                fail("%s:%d: no topic \"%s\"" % (name, number, item))
            hid = int(found.group(1))
            flag = found.group(3)
            title = found.group(2)
            shown = {"hidden": "0", "EditUGLConfig": "EditUGLConfig"}.get(flag, "1")
            if hid in topics and flag != "own chapter":
                fail("%s:%d: %d is listed twice" % (name, number, hid))
            if flag != "own chapter":
                topics[hid] = Topic(hid, title, shown, "listed" if titles is None else "own")
            children[parent].append(hid)


def main():
    check = "--check" in sys.argv[1:]
    messages = read_messages()
    topics = {ROOT_ID: Topic(ROOT_ID, ROOT_TITLE, "1", "listed")}
    children = {}
    read_list("HelpTopicList.txt", topics, children)
    own_titles = {}
    read_list("HelpOwnChapters.txt", topics, children, own_titles)
    for hid, title in own_titles.items():
        topics[hid] = Topic(hid, title, "1", "own")
    for parent, kids in children.items():
        if parent not in topics:
            fail("the parent %d is no topic" % parent)
        for hid in kids:
            if hid not in topics:
                fail("the child %d of %d is no topic" % (hid, parent))
            if topics[hid].parent is not None:
                fail("%d has two parents" % hid)
            topics[hid].parent = parent
            topics[parent].children.append(hid)

    for number, line in data_lines("HelpTopicDetails.tsv"):
        cells = line.split("\t")
        if len(cells) != 5:
            fail("HelpTopicDetails.tsv:%d: five columns" % number)
        hid = int(cells[0])
        if hid not in topics:
            fail("HelpTopicDetails.tsv:%d: no topic %d" % (number, hid))
        topic = topics[hid]
        if cells[1] == "-":
            topic.contexts = []
        elif cells[1]:
            topic.contexts = cells[1].split("|")
        topic.image = int(cells[2]) if cells[2] else -1
        topic.control = cells[3]
        topic.mode = int(cells[4])

    def message_id(text, where):
        if text.isdigit():
            return int(text)
        if text not in messages:
            fail("no message \"%s\" (%s)" % (text, where))
        return messages[text]

    listed_titles = {}
    for topic in topics.values():
        if topic.origin == "listed":
            listed_titles[topic.title] = listed_titles.get(topic.title, 0) + 1

    rows = []
    seen = set()

    def walk(hid, position):
        if hid in seen:
            fail("%d is reached twice" % hid)
        seen.add(hid)
        topic = topics[hid]
        parent = topic.parent if topic.parent is not None else 0
        if topic.contexts is None:
            contexts = []
            if (parent not in (0, ROOT_ID) and listed_titles.get(topic.title, 0) > 1
                    and topics[parent].title in messages):
                contexts = [str(messages[topics[parent].title])]
        else:
            contexts = topic.contexts
        context_ids = [message_id(c, "context of %d" % hid) for c in contexts] + [0, 0]
        title_id = messages.get(topic.title, 0)
        rows.append("\t".join(str(v) for v in (
            hid, parent, position, title_id, context_ids[0], context_ids[1],
            topic.image, topic.shown, topic.control, topic.mode, "", topic.origin,
            "" if title_id else topic.title)))
        for index, child in enumerate(topic.children):
            walk(child, index)

    walk(ROOT_ID, 0)
    if len(seen) != len(topics):
        fail("topics outside the tree: %s" % sorted(set(topics) - seen))
    header = ("# Generated by tools/gen_help_topics.py; edit its inputs in tools/help/.\n"
              "id\tparent\tposition\ttitle\tcontext1\tcontext2\timage\tshown\tcontrol\tmode\tpanel\torigin\ttext\n")
    text = header + "\n".join(rows) + "\n"
    if check:
        with open(OUTPUT, encoding="utf-8") as f:
            if f.read() != text:
                fail("%s is not what the inputs give" % OUTPUT)
        return
    os.makedirs(os.path.dirname(OUTPUT), exist_ok=True)
    with open(OUTPUT, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


if __name__ == "__main__":
    main()
