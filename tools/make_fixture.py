#!/usr/bin/env python3
"""Writes the data sets used by the page renderer and the view tests.

    make_fixture.py [folder]          a realistic year of entries (January to
                                      December 2026), goals, an emergency-fund
                                      log, accounts, transfer rules and a
                                      planned allocation (tests/fixtures/demo)
    make_fixture.py --large [folder]  an awkward data set for layout checks:
                                      five years, 30+ categories per kind, long
                                      and non-ASCII names, amounts up to 1e12
                                      (tests/fixtures/large)
"""
import csv
import io
import random
import sys
from pathlib import Path

SUFFIX = "_20260101_090000"
MONTHS = [f"2026-{m:02d}" for m in range(1, 13)]
rng = random.Random(2026)
next_id = 1767225600000  # 2026-01-01 in milliseconds


def new_id():
    global next_id
    next_id += 1
    return next_id


def num(value):
    text = repr(float(value))
    return text


def write(folder, base, header, rows):
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\n")
    writer.writerow(header)
    writer.writerows(rows)
    (folder / f"{base}{SUFFIX}.csv").write_text(out.getvalue().rstrip("\n"), encoding="utf-8")


def main(folder):
    folder = Path(folder)
    folder.mkdir(parents=True, exist_ok=True)

    networth = []
    for i, month in enumerate(MONTHS):
        growth = 1 + i * 0.012
        rows = [
            ("Asset", "Bank Account", "HDFC savings, salary account", 185000 + i * 9000 + rng.randint(-8000, 8000), "0", ""),
            ("Asset", "Mutual Fund", "Nifty 50 index fund", round(420000 * growth + i * 15000), "0", "Retirement"),
            ("Asset", "Mutual Fund", "Flexi-cap fund, SIP", round(260000 * growth + i * 10000), "0", "House Down Payment"),
            ("Asset", "Stocks", "Direct equity portfolio", round(310000 * (1 + rng.uniform(-0.03, 0.05)) * growth), "0", ""),
            ("Asset", "Fixed Deposit", "Emergency FD, 7.1% p.a.", 240000 + i * 5000, "1", "Emergency Corpus"),
            ("Asset", "Gold", "Sovereign gold bonds", 95000 + i * 1200, "0", ""),
            ("Asset", "PPF", "Public Provident Fund", 380000 + i * 12500, "0", "Retirement"),
            ("Liability", "Car Loan", "Hatchback loan, 60 EMIs", max(0, 420000 - i * 14500), "0", ""),
            ("Liability", "Credit Card", "Statement balance", rng.randint(18000, 46000), "0", ""),
        ]
        for kind, category, description, amount, ef, goal in rows:
            networth.append([new_id(), kind, category, description, num(amount), month, ef, goal])
    write(folder, "networth", ["id", "type", "category", "description", "amount", "monthYear", "isEmergencyFund", "goal"], networth)

    income = []
    for i, month in enumerate(MONTHS):
        income.append([new_id(), "Active Income", "Salary", "Monthly salary, after tax", num(142000 if i < 6 else 151000), month])
        if i % 3 == 1:
            income.append([new_id(), "Active Income", "Freelance", "Design work, \"Acme\" project", num(rng.randint(18000, 42000)), month])
        income.append([new_id(), "Passive Income", "Interest", "Savings and FD interest", num(rng.randint(1800, 2600)), month])
        if i % 6 == 5:
            income.append([new_id(), "Passive Income", "Dividends", "Half-yearly dividends", num(rng.randint(6000, 9000)), month])
    write(folder, "income", ["id", "type", "category", "description", "amount", "monthYear"], income)

    expense = []
    for i, month in enumerate(MONTHS):
        rows = [
            ("Essential", "Rent", "2BHK, Indiranagar", 38000),
            ("Essential", "Groceries", "Supermarket, vegetables, milk", rng.randint(11000, 15000)),
            ("Essential", "Utilities", "Electricity, water, internet", rng.randint(4200, 6100)),
            ("Essential", "Insurance", "Health and term cover", 3800),
            ("Essential", "EMI", "Car loan EMI", 16500),
            ("Non Essential", "Dining Out", "Restaurants, cafés", rng.randint(5000, 9500)),
            ("Non Essential", "Shopping", "Clothes, gadgets", rng.randint(2000, 14000)),
            ("Non Essential", "Subscriptions", "Streaming, music, cloud", 1450),
        ]
        if i in (3, 9):
            rows.append(("Non Essential", "Travel", "Weekend trip, Coorg", rng.randint(18000, 26000)))
        for kind, category, description, amount in rows:
            expense.append([new_id(), kind, category, description, num(amount), month])
    write(folder, "expense", ["id", "type", "category", "description", "amount", "monthYear"], expense)

    goals = [
        [new_id(), "Retirement", num(15000000), num(0), "2050-12", "Corpus for early retirement", str(0xFF039BE5)],
        [new_id(), "House Down Payment", num(2500000), num(0), "2029-06", "20% down payment for a flat", str(0xFF26A69A)],
        [new_id(), "Emergency Corpus", num(450000), num(0), "2027-03", "", str(0xFFFFA726)],
        [new_id(), "Europe Trip", num(400000), num(125000), "2027-09", "Two weeks, Italy and Switzerland", str(0xFF7E57C2)],
        [new_id(), "New Laptop", num(150000), num(150000), "2026-10", "", str(0xFFEC407A)],
    ]
    write(folder, "goals", ["id", "name", "target", "current", "deadline", "description", "colorValue"], goals)

    ef = []
    balance = 180000
    for i, month in enumerate(MONTHS[3:]):
        contribution = 12000 if i % 4 else 20000
        balance += contribution
        ef.append([new_id(), month, num(balance), num(contribution), "Monthly top-up" if i % 4 else "Bonus top-up"])
    write(folder, "ef", ["id", "monthYear", "balance", "contribution", "note"], ef)

    write(folder, "settings", ["key", "value"], [["currency", "INR"], ["accentColorValue", str(0xFF546E7A)], ["efTargetMonths", "6"]])
    write(folder, "planned", ["category", "pct"], [["Mutual Fund", num(45)], ["Stocks", num(20)], ["Fixed Deposit", num(15)], ["PPF", num(15)], ["Gold", num(5)]])

    accounts = [
        [1767225601001, "HDFC Savings", num(212000), "Salary account", "2019-04-01", "", num(3.5), "", "Priya Sharma"],
        [1767225601002, "ICICI Fixed Deposit", num(240000), "Emergency FD", "2025-09-15", "2027-09-15", num(7.1), "Auto-renew", ""],
        [1767225601003, "Zerodha Demat", num(315000), "", "2021-01-10", "", "", "Stocks and ETFs", "Priya Sharma"],
        [1767225601004, "PPF Account", num(530000), "SBI branch", "2016-03-31", "2031-03-31", num(7.1), "", "Rahul Sharma"],
    ]
    write(folder, "accounts", ["id", "name", "balance", "note", "startDate", "stopDate", "interestRate", "comments", "nominee"], accounts)

    rules = [
        [new_id(), 1767225601001, 1767225601003, num(25000), 5, "Monthly SIP"],
        [new_id(), 1767225601001, 1767225601004, num(12500), 10, "PPF contribution"],
        [new_id(), 1767225601001, 1767225601002, num(12000), 28, "Emergency top-up"],
    ]
    write(folder, "transfer_rules", ["id", "fromAccountId", "toAccountId", "amount", "dayOfMonth", "note"], rules)


LONG_WORDS = [
    "Société Générale épargne logement à long terme",
    "Crédit immobilier résidence principale (prêt à taux zéro)",
    "Bücher, Zeitschriften & Fachliteratur",
    "Ελληνικά ομόλογα",
    "Сбережения на отпуск",
    "🏠 Home renovation",
    "Año nuevo — viaje a Cádiz",
    "Øresund pendlerkort",
]


def awkward_categories(prefix, count):
    names = []
    for i in range(count):
        if i < len(LONG_WORDS):
            names.append(f"{LONG_WORDS[i]} {prefix}")
        elif i % 5 == 0:
            names.append(f"{prefix} category number {i} with a rather long descriptive name")
        else:
            names.append(f"{prefix} {i:02d} ünïcødé")
    return names


def large(folder):
    """Five years of entries with many long, non-ASCII categories and amounts
    from cents to 1e12, so that every page meets the worst the files can hold."""
    folder = Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    months = [f"{year}-{m:02d}" for year in range(2022, 2027) for m in range(1, 13)]
    big = random.Random(5)

    def amount(i, scale):
        # Mostly ordinary amounts, a few enormous ones, a few with cents.
        if i % 17 == 0:
            return big.choice([1e12, 987654321098.0, 1.25e11])
        if i % 11 == 0:
            return round(big.uniform(0.5, 999.99), 2)
        return round(big.uniform(1, scale))

    nw_assets = awkward_categories("Asset", 24)
    nw_liabilities = awkward_categories("Loan", 8)
    goal_names = [
        "Retirement corpus for an early and comfortable retirement by the sea",
        "Émigration — Montréal",
        "🎓 Children's education",
        "House",
        "Пенсия",
        "Wedding in Thessaloniki and the honeymoon afterwards",
    ]
    networth = []
    for month in months:
        for i, category in enumerate(nw_assets):
            goal = goal_names[i % len(goal_names)] if i % 3 == 0 else ""
            networth.append([new_id(), "Asset", category, f"{category}: holding with a very long description line {i}",
                             num(amount(i, 5_000_000)), month, "1" if i % 7 == 0 else "0", goal])
        for i, category in enumerate(nw_liabilities):
            networth.append([new_id(), "Liability", category, f"{category} outstanding", num(amount(i + 1, 3_000_000)),
                             month, "0", ""])
    write(folder, "networth", ["id", "type", "category", "description", "amount", "monthYear", "isEmergencyFund", "goal"], networth)

    income = []
    for month in months:
        for i, category in enumerate(awkward_categories("Income", 32)):
            kind = "Active Income" if i % 2 == 0 else "Passive Income"
            income.append([new_id(), kind, category, f"{category} received", num(amount(i + 2, 400_000)), month])
    write(folder, "income", ["id", "type", "category", "description", "amount", "monthYear"], income)

    expense = []
    for month in months:
        for i, category in enumerate(awkward_categories("Expense", 34)):
            kind = "Essential" if i % 3 else "Non Essential"
            value = amount(i + 3, 90_000)
            # A refund larger than the spending leaves a negative category.
            if i == 33:
                value = -round(big.uniform(1, 50))
            expense.append([new_id(), kind, category, f"{category}, paid by card", num(value), month])
    write(folder, "expense", ["id", "type", "category", "description", "amount", "monthYear"], expense)

    goals = []
    for i, name in enumerate(goal_names):
        goals.append([new_id(), name, num([1e12, 2.5e9, 4.5e6, 1.5e8, 800000, 3e7][i]), num(0),
                      f"{2027 + i * 4}-{(i % 12) + 1:02d}", f"{name}, written out in full for the card", str(0xFF039BE5 + i)])
    write(folder, "goals", ["id", "name", "target", "current", "deadline", "description", "colorValue"], goals)

    ef = []
    balance = 250000
    for i, month in enumerate(months[-36:]):
        contribution = 15000 + (i % 5) * 1000
        balance += contribution
        ef.append([new_id(), month, num(balance if i != 20 else 9.5e11), num(contribution), f"Top-up {i}: ünïcødé note" if i % 3 else ""])
    write(folder, "ef", ["id", "monthYear", "balance", "contribution", "note"], ef)

    write(folder, "settings", ["key", "value"], [["currency", "INR"], ["accentColorValue", str(0xFF546E7A)], ["efTargetMonths", "12"]])
    planned = [[category, num(100 / len(nw_assets))] for category in nw_assets]
    write(folder, "planned", ["category", "pct"], planned)

    accounts = []
    for i in range(14):
        accounts.append([1767225602000 + i, f"{LONG_WORDS[i % len(LONG_WORDS)]} account {i}", num(amount(i, 9_000_000)),
                         "Joint account with a note long enough to wrap onto a second line", "2019-04-01",
                         "2031-03-31" if i % 2 else "", num(7.125), "Comments in Ελληνικά and Русский", "Zoë Ångström-Łukasiewicz"])
    write(folder, "accounts", ["id", "name", "balance", "note", "startDate", "stopDate", "interestRate", "comments", "nominee"], accounts)

    rules = []
    for i in range(12):
        rules.append([new_id(), 1767225602000 + i % 5, 1767225602000 + 5 + i, num(amount(i + 4, 500_000)), 1 + (i * 3) % 31,
                      f"Standing order {i} — ünïcødé"])
    write(folder, "transfer_rules", ["id", "fromAccountId", "toAccountId", "amount", "dayOfMonth", "note"], rules)


if __name__ == "__main__":
    args = sys.argv[1:]
    if args and args[0] == "--large":
        large(args[1] if len(args) > 1 else "tests/fixtures/large")
    else:
        main(args[0] if args else "tests/fixtures/demo")
