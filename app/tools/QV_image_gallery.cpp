// app/tools/QV_image_gallery.cpp - the image gallery: the files collected, their thumbnails, menus and events.
#include "app/tools/QV_image_gallery.h"

#include <chrono>

#include "app/model/PC_record_constants.h"
#include "app/model/record_slots.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_metrics.h"
#include "app/tools/PV_image_viewer.h"
#include "platform/event/event_queue.h"
#include "platform/io/file.h"
#include "toolkit/core/LE_column_layout.h"

namespace stirpola {

using namespace vexomir;

namespace {

// User line 1 of a computer-file record, the file name relative to MEDIA; null when absent or
// empty.
CharArray fileNameOf(const PA& r) {
    if (r.type != PC::COMPUTERFILE || !r.user || r.user->size() <= rec::computerfile::user::FILE_NAME) return CharArray();
    CharArray name = r.user->get(rec::computerfile::user::FILE_NAME);
    return name.isNull() || name.length() == 0 ? CharArray() : name;
}

// The short reason for a picture that is not shown, from the platform's load failure.
std::string shortReason(const std::string& failure) {
    if (failure.find("No such file") != std::string::npos) return "missing";
    if (failure.find("too large") != std::string::npos) return "too large";
    return "unreadable";
}

}  // namespace

QV::QV(int id, bool viewonly)
    : ToolWindow(id, numberedTitle(id, String("Image Gallery")), ToolClose::Dispose), viewonly_(viewonly) {
    using M = FrameMetrics;
    title_ = getTitle();
    menu1_ = addMenu(String("View"), u'V');
    m1Arrange_ = addItem(*menu1_, String("Arrange images"), u'A', this);
    m1View_ = addItem(*menu1_, String("View Selected Image..."), u'S', this);
    endMenus();

    useColumnLayout(0);
    AA* con = rp()->getContentPane();
    ca1_ = make<CA>(make<LE>(0, false));
    ca1_->setBorder(String(), AA::EMPTY, 0, M::GAP6, M::GAP6, M::GAP6, M::GAP6);
    cl1_ = make<CL>(String("File: "));
    cl2_ = make<CL>(String("Current Selection: "));
    ca1_->add(cl1_, Constraint("P"));
    ca1_->add(cl2_, Constraint("P"));
    con->add(ca1_, Constraint("P"));
    qu_ = make<QU>();
    em_ = make<EM>(qu_, true, true);
    con->add(em_, Constraint("G"));
    finishFrame(true);
}

QV::~QV() {
    if (persons_) persons_->removePersonReceiver(this);
}

Ref<QV> QV::startAlone() {
    auto qv = make<QV>(1, false);
    qv->setDefaultSize();
    qv->centreOnScreen();
    qv->showLater();
    return qv;
}

void QV::setFile(const Ref<PL>& store) {
    if (persons_) persons_->removePersonReceiver(this);
    persons_ = store;
    currentPA_ = nullptr;
    if (persons_) persons_->addPersonReceiver(this);
    setTitle(title_);
    setText();
    setList();
}

void QV::setCurrentPerson(const Ref<PA>& record) {
    if (record == currentPA_) return;
    currentPA_ = record;
    setText();
    setList();
}

void QV::closeWindow() {
    setVisible(false);
    setFile(nullptr);
    dispose();
}

void QV::setText() {
    std::string file = persons_ ? persons_->getFileName().toUtf8() : std::string("(none)");
    cl1_->setText(String("File:  " + file));
    std::string sel = "Whole File";
    if (currentPA_ && persons_) {
        wbz_.reset();
        sel = String::fromChars(PA::getHeader(*persons_, currentPA_.get(), wbz_)).toUtf8();
    }
    cl2_->setText(String("Current Selection:  " + sel));
    cl1_->repaintDirect();
    cl2_->repaintDirect();
}

void QV::collect(std::vector<int>& out) {
    if (!persons_) return;
    PL& pl = *persons_;
    if (!currentPA_) {
        for (PL::IndexIterator it = pl.getIndexIterator(PC::COMPUTERFILE); it.hasNext();) {
            Ref<PA> r = it.next();
            if (r && !fileNameOf(*r).isNull()) out.push_back(r->iid);
        }
        return;
    }
    const BB& evid = *currentPA_->evidid;
    for (int i = 0; i < evid.size(); i++) {
        Ref<PA> ev = pl.get(evid.get(i));
        if (!ev) continue;
        // A private evidence record names its global record; a global one is its own.
        Ref<PA> global = ev->type == PC::GLOBALEVIDENCE ? ev : pl.get(ev->fwdiid);
        if (!global || global->type != PC::GLOBALEVIDENCE) continue;
        Ref<BB> files = global->peekIds(rec::globalevidence::slot::FILES);
        if (!files) continue;
        for (int k = 0; k < files->size(); k++) {
            Ref<PA> f = pl.get(files->get(k));
            if (f && !fileNameOf(*f).isNull()) out.push_back(f->iid);
        }
    }
}

Ref<Image> QV::thumbnail(const CharArray& name, std::string& reason) {
    reason.clear();
    Ref<RasterImage> thumb = RasterImage::create(xext_, yext_);
    Ref<Graphics> g = thumb->getGraphics();
    Ref<RasterImage> pic;
    String path = PV::mediaPath(name);
    std::string shown = String::fromChars(name).toUtf8();
    if (path.isNull()) {
        reason = "outside MEDIA";
        RunLog::line("QV refused " + shown + ": the name leads out of the media folder");
    } else {
        try {
            pic = RasterImage::read(path);
        } catch (const Error& e) {
            reason = shortReason(e.getMessage());
            RunLog::line("QV cannot show " + shown + ": " + e.getMessage());
        }
    }
    int w = pic ? pic->getWidth() : 0, h = pic ? pic->getHeight() : 0;
    if (pic && w > 0 && h > 0) {
        int x = 0, y = 0, tw = xext_ - 1, th = yext_ - 1;
        if (h > w) {
            tw = static_cast<int>(static_cast<float>(tw) * (static_cast<float>(w) / static_cast<float>(h)));
            x = (xext_ - tw) / 2;
        } else if (w > h) {
            th = static_cast<int>(static_cast<float>(th) * (static_cast<float>(h) / static_cast<float>(w)));
            y = (yext_ - th) / 2;
        }
        g->drawImage(pic, x, y, x + tw, y + th, 0, 0, w - 1, h - 1);
        pic->flush();
    } else {
        if (reason.empty()) reason = "unreadable";
        Ref<IH> ih = rp()->getIH();
        Font f = ih ? ih->getSystemFont() : getFont();
        g->setColor(Color(64, 64, 64));
        g->setFont(f);
        FontMetrics fm(f);
        int H = fm.getHeight();
        auto centred = [&](const std::string& text, int baseline) {
            String s(text);
            g->drawString(s, (xext_ - fm.stringWidth(s)) / 2, baseline);
        };
        centred("NOT", yext_ / 2 - H - 2);
        centred("FOUND", yext_ / 2 + 2);
        centred("(" + reason + ")", yext_ / 2 + 4 + H);
    }
    g->dispose();
    return thumb;
}

void QV::setList() {
    rebuilds_++;
    generation_++;
    std::vector<int> ids;
    collect(ids);
    int n = static_cast<int>(ids.size());
    list_ = IntArray(n);
    names_ = Array<CharArray>(n);
    for (int i = 0; i < n; i++) {
        list_[i] = ids[static_cast<size_t>(i)];
        Ref<PA> r = persons_->get(list_[i]);
        names_[i] = r ? fileNameOf(*r) : CharArray(0);
    }
    xext_ = yext_ = FrameMetrics::DPI;
    for (int i = 0; i < im_.length(); i++)
        if (im_[i]) im_[i]->flush();
    im_ = Array<Ref<Image>>(n);
    reasons_.assign(static_cast<size_t>(n), std::string());
    built_ = 0;
    qu_->setData(list_, im_, names_);
    qu_->setSpacing(xext_, yext_, xext_ / 2, xext_ / 3);
    qu_->invalidate();
    em_->validate();
    qu_->repaintDirect();
    buildMore(generation_);
}

void QV::buildMore(int generation) {
    // A newer rebuild has replaced this one's collection: it stops here.
    if (generation != generation_) return;
    // The pictures are decoded here on the event thread, a slice at a time, so that the window
    // paints and answers between slices; each picture is decoded once per rebuild.
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(40);
    int n = im_.length();
    while (built_ < n) {
        im_[built_] = thumbnail(names_[built_], reasons_[static_cast<size_t>(built_)]);
        built_++;
        if (std::chrono::steady_clock::now() >= until) break;
    }
    qu_->repaintDirect();
    if (built_ < n)
        EventQueue::invokeLater(WeakRef<Object>(this), [this, generation] { buildMore(generation); });
}

void QV::menuSignalled(Object* source, const String&) {
    if (source == m1Arrange_.get()) {
        qu_->invalidate();
        em_->validate();
        qu_->repaintDirect();
    } else if (source == m1View_.get()) {
        int i = qu_->getSelectedIndex();
        if (i >= 0 && i < names_.length()) PV::createInstance(names_[i]);
    }
}

void QV::personSelected(const PJ& e) {
    if (!persons_ || e.getSource() == this) return;
    Ref<PA> r = persons_->get(e.getId1());
    if (!r || (r->type != PC::PERSON && r->type != PC::COUPLE) || r == currentPA_) return;
    currentPA_ = r;
    setText();
    setList();
}

void QV::personChanged(const PJ& e) {
    if (!persons_ || e.getSource() == this) return;
    Ref<PA> r = persons_->get(e.getId1());
    if (!r || r->type != PC::COMPUTERFILE) return;
    qu_->invalidate();
    qu_->repaintDirect();
}

}  // namespace stirpola
