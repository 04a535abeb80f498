"""Writes a valid draw record of COUNT draws to standard output, dated by the draw calendar
(Saturday January 12, 1991 on, a Saturday and a Wednesday each week) and marked entered.

    python3 make_record.py COUNT
"""
import sys


def iso_date(days):
    """Days since 1970-01-01 as YYYY-MM-DD, in the Gregorian calendar, past year 9999 too."""
    days += 719468
    era, day_of_era = divmod(days, 146097)
    year_of_era = (day_of_era - day_of_era // 1460 + day_of_era // 36524 - day_of_era // 146096) // 365
    day_of_year = day_of_era - (365 * year_of_era + year_of_era // 4 - year_of_era // 100)
    mp = (5 * day_of_year + 2) // 153
    month = mp + 3 if mp < 10 else mp - 9
    day = day_of_year - (153 * mp + 2) // 5 + 1
    return "%04d-%02d-%02d" % (year_of_era + era * 400 + (month <= 2), month, day)


FIRST_DRAW_DAY = 7681  # 1991-01-12


def draw_date(number):
    """The date of draw NUMBER (1 is 1991-01-12)."""
    index = number - 1
    return iso_date(FIRST_DRAW_DAY + 7 * (index // 2) + (4 if index % 2 else 0))


def main():
    count = int(sys.argv[1])
    out = ["draw,date,n1,n2,n3,n4,n5,n6,source"]
    for number in range(1, count + 1):
        a = (number * 7) % 41
        numbers = ",".join(str(n) for n in (a + 1, a + 2, a + 3, a + 4, a + 5, a + 7))
        out.append("%d,%s,%s,entered" % (number, draw_date(number), numbers))
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
