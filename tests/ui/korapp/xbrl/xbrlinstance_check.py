#!/usr/bin/env python3
"""Checks an XBRL instance against the taxonomy it names.

usage: xbrlinstance_check.py INSTANCE SCHEMA TAXONOMY_URL LEAVES_JSON

SCHEMA is the entry schema; its calculation linkbase is read from the
linkbaseRef it declares. LEAVES_JSON maps a concept name to the amount its
fact must carry. Prints one line per fault and exits 1 if there is any.
"""
import json
import os
import sys
import xml.etree.ElementTree as ET
from decimal import Decimal

XBRLI = "http://www.xbrl.org/2003/instance"
LINK = "http://www.xbrl.org/2003/linkbase"
XLINK = "http://www.w3.org/1999/xlink"
XS = "http://www.w3.org/2001/XMLSchema"
ISO4217 = "http://www.xbrl.org/2003/iso4217"


def q(ns, name):
    return "{%s}%s" % (ns, name)


def main():
    instance, schema, url, leaves_json = sys.argv[1:5]
    expected = json.loads(leaves_json)
    faults = []

    tax = ET.parse(schema).getroot()
    target = tax.get("targetNamespace")
    concepts = {}  # name -> attributes
    by_id = {}
    for el in tax.iter(q(XS, "element")):
        concepts[el.get("name")] = el.attrib
        by_id[el.get("id")] = el.get("name")
    calc_file = None
    for ref in tax.iter(q(LINK, "linkbaseRef")):
        if ref.get(q(XLINK, "role"), "").endswith("/calculationLinkbaseRef"):
            calc_file = os.path.join(os.path.dirname(schema), ref.get(q(XLINK, "href")))
    children = {}  # parent name -> [(child name, weight)]
    for link in ET.parse(calc_file).getroot().iter(q(LINK, "calculationLink")):
        labels = {}
        for loc in link.iter(q(LINK, "loc")):
            labels[loc.get(q(XLINK, "label"))] = by_id[loc.get(q(XLINK, "href")).split("#")[1]]
        for arc in link.iter(q(LINK, "calculationArc")):
            parent = labels[arc.get(q(XLINK, "from"))]
            child = labels[arc.get(q(XLINK, "to"))]
            children.setdefault(parent, []).append((child, Decimal(arc.get("weight"))))

    root = ET.parse(instance).getroot()
    if root.tag != q(XBRLI, "xbrl"):
        faults.append("root is %s" % root.tag)
    refs = [r.get(q(XLINK, "href")) for r in root.findall(q(LINK, "schemaRef"))]
    wanted = url.rstrip("/") + "/" + os.path.basename(schema)
    if refs != [wanted]:
        faults.append("schemaRef %s, expected [%s]" % (refs, wanted))
    contexts = {}
    for c in root.findall(q(XBRLI, "context")):
        period = c.find(q(XBRLI, "period"))
        contexts[c.get("id")] = "instant" if period.find(q(XBRLI, "instant")) is not None else (
            "duration" if period.find(q(XBRLI, "startDate")) is not None
            and period.find(q(XBRLI, "endDate")) is not None else "none")
    units = {}
    for u in root.findall(q(XBRLI, "unit")):
        measure = u.find(q(XBRLI, "measure")).text.strip()
        prefix, _, code = measure.partition(":")
        units[u.get("id")] = (prefix, code)
    # The iso4217 prefix must name its namespace: ElementTree drops the
    # declarations, so read it from the text.
    with open(instance, encoding="utf-8") as f:
        head = f.read(4000)
    if 'xmlns:iso4217="%s"' % ISO4217 not in head:
        faults.append("iso4217 prefix not bound to %s" % ISO4217)

    facts = {}
    for el in root:
        if el.tag in (q(XBRLI, "context"), q(XBRLI, "unit"), q(LINK, "schemaRef")):
            continue
        ns, _, name = el.tag[1:].partition("}")
        if ns != target or name not in concepts:
            faults.append("fact %s is no concept of the taxonomy" % el.tag)
            continue
        attrs = concepts[name]
        period = contexts.get(el.get("contextRef"))
        if period != attrs.get("periodType"):
            faults.append("%s on a %s context, concept is %s" % (name, period, attrs.get("periodType")))
        if attrs.get("type") == "xbrli:monetaryItemType":
            unit = units.get(el.get("unitRef"))
            if unit is None or unit[0] != "iso4217" or len(unit[1]) != 3:
                faults.append("%s unit %s" % (name, unit))
            if el.get("decimals") is None:
                faults.append("%s without decimals" % name)
        facts[name] = Decimal(el.text)

    for name, amount in expected.items():
        if facts.get(name) != Decimal(amount):
            faults.append("leaf %s is %s, expected %s" % (name, facts.get(name), amount))
    for parent, kids in children.items():
        if parent not in facts:
            faults.append("parent %s has no fact" % parent)
            continue
        total = sum((facts.get(k, Decimal(0)) * w for k, w in kids), Decimal(0))
        if facts[parent] != total:
            faults.append("%s is %s, its children give %s" % (parent, facts[parent], total))

    for f in faults:
        print(f)
    if not faults:
        print("ok %d facts" % len(facts))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
