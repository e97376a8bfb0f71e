/*
 * Interprets a program's ops, carrying out control ops through record_ops until a data edit is
 * due. Position, modes, group stack and remaining repeats stay in the object, so each call resumes
 * where the last one returned. A halt means that record_ops ended the statement; a fail leaves its
 * message in err.
 */
#include "format/control.h"

#include "format/messages.h"

namespace fio {

step control::next(bool more, edit& e) {
  const op* ops = p->ops.data();
  for (;;) {
    const op& o = ops[pc];
    if (++idle > max_idle) {
      err = msg::spin;
      return step::fail;
    }
    // pc stays on the data op until its last repeat: with a count of 3, left goes 3, 2, 1, 0 and
    // only the third edit advances pc.
    if (left > 0) {
      idle = 0;
      if (!more) return step::stop;
      if (--left == 0) pc++;
      e.kind = o.kind;
      e.w = o.w;
      e.d = o.d;
      e.e = o.e;
      e.scale = scale;
      e.bz = bz;
      e.sp = plus;
      moved = true;
      return step::data;
    }
    switch (o.code) {
      case opc::data:
        if (!more) return step::stop;
        left = o.rep;
        continue;
      case opc::lit:
        if (!r->literal(p->lits.data() + o.jump, o.len)) return step::halt;
        break;
      case opc::x:
      case opc::t:
      case opc::tl:
      case opc::tr:
        r->move(o.code, o.w);
        break;
      case opc::slash:
        if (!r->next_record()) return step::halt;
        if (!output) idle = 0;
        break;
      case opc::colon:
        if (!more) return step::stop;
        break;
      case opc::dollar:
        dollar = true;
        break;
      case opc::bn:
      case opc::bz:
        bz = o.code == opc::bz;
        break;
      case opc::ss:
      case opc::sp:
        plus = o.code == opc::sp;
        break;
      case opc::scale:
        scale = o.w;
        break;
      case opc::open:
        if (sp == max_depth) {
          err = msg::depth;
          return step::fail;
        }
        stack[sp++] = {pc, o.rep};
        break;
      case opc::close:
        // With a count of 2, the first close leaves 1 and jumps behind the open op; the second
        // leaves 0 and pops the frame.
        if (--stack[sp - 1].left > 0) {
          pc = stack[sp - 1].open + 1;
          continue;
        }
        sp--;
        break;
      case opc::end:
        if (!more) return step::stop;
        // Items remain: a new record, and on from the last outermost group.
        // On output a pass that transfers nothing would never end.
        if (output && !moved) {
          err = msg::no_edit;
          return step::fail;
        }
        moved = false;
        if (!r->next_record()) return step::halt;
        if (!output) idle = 0;
        // Scale, blank and sign modes carry over into the next pass.
        pc = p->revert;
        continue;
    }
    pc++;
  }
}

}  // namespace fio
