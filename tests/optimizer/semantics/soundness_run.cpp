/*
 * Scans statement groups in forked children and gathers what they send back into outcomes or a
 * summary. A child sends one tagged record per line through a pipe: G as a group starts, F, K, N,
 * C or O for what came of it, and E after the last group. The parent reads until the pipe closes.
 * If no E came, the group of the last G is put down as a halt or a fault, going by the exit status
 * and the console file, and a new child takes over at the group after it.
 */
#include "soundness_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "firing_judge.h"
#include "firing_observer.h"

namespace trimmo::model {

namespace {

// One message per line through the pipe: newlines inside become 0x1E.
void Send(FILE* out, char tag, const std::string& a, const std::string& b, const std::string& c) {
  // 0x1F parts the fields, so a record has four, empty ones included; the reader's size checks on
  // p rest on that. A field must not hold 0x1F itself, or those after it would shift.
  std::string line = std::string(1, tag) + "\x1f" + a + "\x1f" + b + "\x1f" + c;
  for (char& ch : line) {
    if (ch == '\n') ch = '\x1e';
  }
  std::fputs(line.c_str(), out);
  std::fputc('\n', out);
}

// Undoes Send for one line without its newline. The last field has no separator after it and is
// pushed after the loop, so even an empty line gives one part and p[0] can be read.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> parts;
  std::string cur;
  for (char ch : line) {
    if (ch == '\x1f') {
      parts.push_back(cur);
      cur.clear();
    } else {
      cur += ch == '\x1e' ? '\n' : ch;
    }
  }
  parts.push_back(cur);
  return parts;
}

// The origin and a comma come first because Report cuts a not-judged example at its first comma to
// get the origin back.
std::string Describe(const GroupInput& group, const Firing& f, const Judgement& j) {
  std::string s = group.origin + ", " + f.procedure + ": " + j.why + "\n  before:\n";
  for (const std::string& l : f.before_text) s += "    " + l + "\n";
  s += "  after:\n";
  for (const std::string& l : f.after_text) s += "    " + l + "\n";
  if (!j.state.empty()) s += "  first state: " + j.state + "\n";
  return s;
}

// JudgeGroups matches these tags as text and takes one it does not name as not judged, so a new
// verdict needs a change in both places.
const char* VerdictTag(Verdict v) {
  switch (v) {
    case Verdict::kSound: return "sound";
    case Verdict::kUnsound: return "unsound";
    case Verdict::kConventionOnly: return "convention";
    default: return "notjudged";
  }
}

// The child: judges groups from `from` on and writes what it finds.
[[noreturn]] void Child(const std::vector<GroupInput>& groups, std::size_t from, int states,
                        int fd, int console) {
  FILE* out = fdopen(fd, "w");
  // What a stopping rule prints goes to the parent's file, not the output.
  dup2(console, 1);
  dup2(console, 2);
  const GroupInput* current = nullptr;
  // The states of a firing depend on its group and its place there only, so
  // that a reported firing comes out the same when its group is run alone.
  uint64_t group_number = 0, firing_in_group = 0;
  // The callback reads current, group_number and firing_in_group by reference, so the loop below
  // sets all three before each scan.
  FiringObserver observer([&](const Firing& f) {
    // The second firing of group 3 gets 3 * 256 + 1 = 769. The index counts from the start of the
    // list, not from `from`, so a child that takes over numbers firings as the one before it would
    // have.
    Judgement j = JudgeFiring(f, states, (group_number << 8) + firing_in_group++);
    std::string detail = j.verdict == Verdict::kSound ? "" : Describe(*current, f, j);
    // F goes out before K and N: the parent takes the example for an N from the detail of the F
    // before it.
    Send(out, 'F', VerdictTag(j.verdict), f.procedure, detail);
    if (j.verdict == Verdict::kConventionOnly) {
      // The rule case, as near as the outside can tell: the window's shape.
      std::string shape;
      for (const LineText& l : f.before) shape += l.mnemonic + "|";
      Send(out, 'K', f.procedure + " " + shape + "  relies on " + j.relies_on, "", "");
    }
    if (j.verdict == Verdict::kNotJudged) Send(out, 'N', f.procedure + ": " + j.why, "", "");
  });
  for (std::size_t i = from; i < groups.size(); ++i) {
    current = &groups[i];
    group_number = i;
    firing_in_group = 0;
    Send(out, 'G', std::to_string(i), "", "");
    // Flushed before the scan, since a rule may end the process in it and the parent must know by
    // then which group was running.
    std::fflush(out);
    ScanGroup(groups[i].lines, observer.rules());
    // Reached only when the scan returns, so a group that ends the child does not count as
    // changed.
    Send(out, 'C', "", "", "");
  }
  Send(out, 'E', "", "", "");
  std::fflush(out);
  // _exit runs no exit handlers and flushes no stdio buffers, hence the flush of `out` just
  // before.
  _exit(0);
}

// A file for what the children print, gone from the folder at once.
int ConsoleFile() {
  char path[] = "/tmp/soundness_console_XXXXXX";
  const int console = mkstemp(path);
  if (console < 0) std::abort();
  unlink(path);
  return console;
}

// Forks a child with a pipe to the parent (`fds`) and the console file
// emptied; the child's pid, 0 in the child.
pid_t ForkChild(int console, int (&fds)[2]) {
  if (pipe(fds) != 0) std::abort();
  // The descriptor shares one offset between parent and children. Without the seek the next child
  // would write at the old offset, leaving zero bytes ahead of its text.
  if (ftruncate(console, 0) != 0 || lseek(console, 0, SEEK_SET) != 0) std::abort();
  // Text still buffered here would be copied into the child and could be written again from there,
  // mixed into the console file.
  std::fflush(stdout);
  std::fflush(stderr);
  return fork();
}

// What the children printed on the console file so far.
std::string ConsoleText(int console) {
  std::string text;
  char buf[4096];
  ssize_t got;
  // Moves the offset the child writes at too, so this is called only once the child has been
  // waited for.
  lseek(console, 0, SEEK_SET);
  // The limit is tested before each read, so up to 4095 bytes more than 65536 can come back.
  while (text.size() < 65536 && (got = read(console, buf, sizeof buf)) > 0)
    text.append(buf, static_cast<std::size_t>(got));
  return text;
}

// Both signs are needed: status 1 alone may be some other failure, and the text alone may come
// from a child that a signal ended later.
bool Halted(int status, const std::string& console_text) {
  return WIFEXITED(status) && WEXITSTATUS(status) == 1 &&
         console_text.find("STOP Statement") != std::string::npos;
}

}  // namespace

std::vector<std::string> GroupOutcomes(const std::vector<GroupInput>& groups,
                                       const RuleSet& rules) {
  // Entry i belongs to groups[i], whichever child scanned it.
  std::vector<std::string> outcomes(groups.size());
  const int console = ConsoleFile();
  std::size_t from = 0;
  while (from < groups.size()) {
    int fds[2];
    const pid_t pid = ForkChild(console, fds);
    if (pid == 0) {
      close(fds[0]);
      FILE* out = fdopen(fds[1], "w");
      dup2(console, 1);
      dup2(console, 2);
      for (std::size_t i = from; i < groups.size(); ++i) {
        Send(out, 'G', std::to_string(i), "", "");
        std::fflush(out);
        ScanGroup(groups[i].lines, rules);
        std::string text;
        for (const std::string& line : ScannedLines()) text += line + "\n";
        Send(out, 'O', std::to_string(i), text, "");
      }
      Send(out, 'E', "", "", "");
      std::fflush(out);
      _exit(0);
    }
    // While the parent holds a write end, the pipe stays open after the child is gone and the loop
    // below would never see EOF.
    close(fds[1]);
    FILE* in = fdopen(fds[0], "r");
    // Starts at `from` so that a child that ends before its first G still has a group put down to
    // it and the outer loop moves on.
    std::size_t last_started = from;
    bool ended = false;
    std::string line;
    int ch;
    while ((ch = std::fgetc(in)) != EOF) {
      if (ch != '\n') {
        line += static_cast<char>(ch);
        continue;
      }
      const std::vector<std::string> p = Split(line);
      line.clear();
      if (p[0] == "G") last_started = std::stoul(p[1]);
      if (p[0] == "O" && p.size() >= 3) outcomes[std::stoul(p[1])] = p[2];
      if (p[0] == "E") ended = true;
    }
    std::fclose(in);
    int status = 0;
    // Waits only after the pipe is drained: a child blocked on a full pipe could not end, and
    // neither could the wait.
    waitpid(pid, &status, 0);
    if (ended) break;
    const std::string console_text = ConsoleText(console);
    // A halt keeps the first console line only, a fault the whole text: "A\r\nB" gives "halt: A"
    // or "fault: A\r\nB".
    outcomes[last_started] = Halted(status, console_text)
                                 ? "halt: " + console_text.substr(0, console_text.find_first_of("\r\n"))
                                 : "fault: " + console_text;
    // A child that stopped in group 7 is followed by one that starts at 8. last_started is never
    // below `from`, so each round makes progress.
    from = last_started + 1;
  }
  close(console);
  return outcomes;
}

SoundnessSummary JudgeGroups(const std::vector<GroupInput>& groups, int states) {
  SoundnessSummary sum;
  auto start = std::chrono::steady_clock::now();
  std::size_t from = 0;
  const int console = ConsoleFile();
  while (from < groups.size()) {
    int fds[2];
    const pid_t pid = ForkChild(console, fds);
    if (pid == 0) {
      close(fds[0]);
      Child(groups, from, states, fds[1], console);
    }
    close(fds[1]);
    FILE* in = fdopen(fds[0], "r");
    std::size_t last_started = from;
    bool ended = false;
    std::string line, not_judged_detail;
    int firings_at_group = sum.firings;
    int ch;
    while ((ch = std::fgetc(in)) != EOF) {
      if (ch != '\n') {
        line += static_cast<char>(ch);
        continue;
      }
      std::vector<std::string> p = Split(line);
      line.clear();
      if (p[0] == "G") {
        last_started = std::stoul(p[1]);
        ++sum.groups;
        firings_at_group = sum.firings;
      } else if (p[0] == "C") {
        // With 40 firings at G and 42 at C, two fell in this group and it counts as changed, once.
        if (sum.firings > firings_at_group) ++sum.changed_groups;
      } else if (p[0] == "E") {
        ended = true;
      } else if (p[0] == "F" && p.size() >= 4) {
        ++sum.firings;
        if (p[1] == "sound") {
          ++sum.sound;
        } else if (p[1] == "unsound") {
          ProcedureTally& t = sum.unsound_by_procedure[p[2]];
          // The test sees the count before the increment, so the first firing's text stays and
          // later ones only add to the count.
          if (t.count++ == 0) t.first = p[3];
          ++sum.unsound;
        } else if (p[1] == "convention") {
          ProcedureTally& t = sum.convention_by_procedure[p[2]];
          if (t.count++ == 0) t.first = p[3];
          ++sum.convention_only;
        } else {
          ++sum.not_judged;
          not_judged_detail = p[3];
        }
      } else if (p[0] == "K" && p.size() >= 2) {
        // The key joins procedure, window shape and what the firing relies on. The firing itself
        // was counted at its F, so only the tally grows here.
        ProcedureTally& t = sum.convention_by_case[p[1]];
        if (t.count++ == 0) t.first = groups[last_started].origin;
      } else if (p[0] == "N" && p.size() >= 2) {
        ProcedureTally& t = sum.not_judged_by_reason[p[1]];
        if (t.count++ == 0) t.first = not_judged_detail;
      }
    }
    std::fclose(in);
    int status = 0;
    waitpid(pid, &status, 0);
    if (ended) break;
    // The group being scanned ended the child: a rule's Halt (its message
    // and the fatal report on the console) or a fault.
    const std::string console_text = ConsoleText(console);
    const std::string& origin = groups[last_started].origin;
    if (Halted(status, console_text)) {
      ++sum.halted;
      std::string message = console_text.substr(0, console_text.find_first_of("\r\n"));
      ProcedureTally& t = sum.halted_by_message[message];
      if (t.count++ == 0) t.first = origin;
    } else {
      if (sum.crashed++ == 0) sum.first_crash = origin + ":\n" + console_text;
    }
    from = last_started + 1;
  }
  close(console);
  // Firings that could not be judged stay out of this sum, though they are part of `firings`.
  sum.judged = sum.sound + sum.unsound + sum.convention_only;
  sum.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return sum;
}

namespace {

void Merge(std::map<std::string, ProcedureTally>& into,
           const std::map<std::string, ProcedureTally>& more) {
  for (const auto& [key, t] : more) {
    ProcedureTally& m = into[key];
    // Count 0 marks an entry that into[key] has just made. Merging counts 2 and 3 gives 5 and
    // keeps the example that came with the 2.
    if (m.count == 0) m.first = t.first;
    m.count += t.count;
  }
}

}  // namespace

// Examples already held win over those of `more`, so summaries are added in the order their groups
// were run.
void SoundnessSummary::Add(const SoundnessSummary& more) {
  groups += more.groups;
  changed_groups += more.changed_groups;
  halted += more.halted;
  crashed += more.crashed;
  firings += more.firings;
  judged += more.judged;
  sound += more.sound;
  unsound += more.unsound;
  convention_only += more.convention_only;
  not_judged += more.not_judged;
  seconds += more.seconds;
  Merge(unsound_by_procedure, more.unsound_by_procedure);
  Merge(convention_by_procedure, more.convention_by_procedure);
  Merge(convention_by_case, more.convention_by_case);
  Merge(not_judged_by_reason, more.not_judged_by_reason);
  Merge(halted_by_message, more.halted_by_message);
  if (first_crash.empty()) first_crash = more.first_crash;
}

// Sections with no entries are left out. The maps iterate in key order, so the lists are sorted by
// procedure, case or message and not by count.
std::string SoundnessSummary::Report() const {
  std::string s;
  char buf[320];
  std::snprintf(buf, sizeof buf,
                "groups %d (rule-changed %d, halted %d, crashed %d), firings %d, judged %d: "
                "sound %d, unsound %d, sound only by the convention %d; not judged %d; %.1f s\n",
                groups, changed_groups, halted, crashed, firings, judged, sound, unsound,
                convention_only, not_judged, seconds);
  s += buf;
  if (crashed > 0) s += "First crashed group: " + first_crash + "\n";
  if (!unsound_by_procedure.empty()) {
    s += "Unsound firings by rule procedure (first example of each):\n";
    for (const auto& [proc, t] : unsound_by_procedure) {
      s += "  " + proc + ": " + std::to_string(t.count) + "\n";
    }
    // The examples are Describe's texts, which end in a newline of their own.
    for (const auto& [proc, t] : unsound_by_procedure) s += "--- " + proc + "\n" + t.first;
  }
  if (!convention_by_procedure.empty()) {
    s += "Sound only by the convention, by rule procedure (first example of each):\n";
    for (const auto& [proc, t] : convention_by_procedure) {
      s += "  " + proc + ": " + std::to_string(t.count) + "\n";
    }
    s += "Sound only by the convention, by window shape and what it relies on:\n";
    for (const auto& [key, t] : convention_by_case) {
      s += "  " + std::to_string(t.count) + "  " + key + "  (first: " + t.first + ")\n";
    }
    for (const auto& [proc, t] : convention_by_procedure) s += "--- " + proc + "\n" + t.first;
  }
  if (!halted_by_message.empty()) {
    s += "Groups a rule stopped (Halt), by message:\n";
    for (const auto& [message, t] : halted_by_message) {
      s += "  " + std::to_string(t.count) + "  " + message + "  (first: " + t.first + ")\n";
    }
  }
  if (!not_judged_by_reason.empty()) {
    s += "Not judged, by procedure and reason:\n";
    for (const auto& [why, t] : not_judged_by_reason) {
      // Only the origin is printed: "golden a/b group 3, P: ..." becomes "golden a/b group 3".
      s += "  " + std::to_string(t.count) + "  " + why + "  (first: " +
           t.first.substr(0, t.first.find(',')) + ")\n";
    }
  }
  return s;
}

// A group is an unbroken run of lines that, with outer spaces trimmed, start with '+' and hold a
// tab. Any other line ends the run, an empty one too. Groups are numbered from 1 within the text.
std::vector<GroupInput> GroupsOfListing(const std::string& text, const std::string& origin) {
  std::vector<GroupInput> groups;
  std::size_t at = 0;
  bool in_group = false;
  int number = 0;
  while (at < text.size()) {
    std::size_t end = text.find_first_of("\r\n", at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    at = end + 1;
    // Takes CR LF as one line end. Otherwise an empty line would follow each instruction and every
    // instruction would become a group of its own.
    if (end < text.size() && text[end] == '\r' && at < text.size() && text[at] == '\n') ++at;
    std::size_t b = line.find_first_not_of(' ');
    std::size_t e = line.find_last_not_of(' ');
    line = b == std::string::npos ? "" : line.substr(b, e - b + 1);
    bool instruction = !line.empty() && line[0] == '+';
    if (instruction && line.find('\t') == std::string::npos) instruction = false;
    if (!instruction) {
      in_group = false;
      continue;
    }
    if (!in_group) {
      groups.push_back({origin + " group " + std::to_string(++number), {}});
      in_group = true;
    }
    groups.back().lines.push_back(line);
  }
  return groups;
}

}  // namespace trimmo::model
