// The sounds the main window asks for at each event, only while sound is on, and the turn of
// the dealt cards while "Card Animations" is on.
#include "ui/tests/SettingsShownFixture.h"

#include "ui/mainwindow/Mainwin.h"
#include "ui/modules/sound/SoundSynth.h"
#include "ui/widgets/CardAnimation.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

class SoundTest : public SettingsShownTest {
protected:
    void StartWithSound(bool on) {
        TSavedOptions saved;
        saved.SoundEffects = on;
        saved.CardAnims = false;
        Start(saved);
    }

    // A two-player game at its first throw; the turn box is taken.
    void StartTwo() {
        StartGame({"Ann", "Bob"});
        EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Ann")});
    }
};

class AnimationTest : public SettingsShownTest {
protected:
    void SetUp() override {
        SettingsShownTest::SetUp();
        TSavedOptions saved;
        saved.CardBack = 60;
        Start(saved);
        StartGame({"Ann", "Bob"});
        driver.TakeBoxes();
    }

    QLabel* Card(int slot) const {
        QLabel* const cards[] = {Child<QLabel>(MainFrm, "Card1"), Child<QLabel>(MainFrm, "Card2"),
                                 Child<QLabel>(MainFrm, "Card3"), Child<QLabel>(MainFrm, "Card4"),
                                 Child<QLabel>(MainFrm, "Card5")};
        return cards[slot - 1];
    }
};

} // namespace

TEST_F(SoundTest, EveryEventSoundsWhileSoundIsOn) {
    StartWithSound(true);
    EXPECT_TRUE(MainFrm->SoundOn()) << "read from the file at start-up";
    StartTwo();
    EXPECT_TRUE(TakeSounds().empty());

    deal.Add({1, 2, 3, 4, 6}); // the Ace scores
    ClickThrow();
    EXPECT_EQ(TakeSounds(), (SoundLog{TSound::Throw, TSound::ScoringThrow}));

    deal.Add({2, 3, 4, 6}); // nothing scores: the turn passes to Bob
    ClickThrow();
    EXPECT_EQ(TakeSounds(), (SoundLog{TSound::Throw, TSound::ZeroThrow}));
    driver.TakeBoxes();

    // Bob banks from 250 to 300, past Ann at 280, who loses 50 points.
    GiveTotal(1, 280);
    GiveTotal(2, 250);
    deal.Add({5, 5, 5, 2, 3}); // 50
    ClickThrow();
    TakeSounds();
    ClickAdd();
    EXPECT_EQ(TakeSounds(), (SoundLog{TSound::Bank, TSound::Overtaken}));
    EXPECT_EQ(GetScore(1), 230);
    driver.TakeBoxes();

    // Ann throws her way to a win.
    GiveTotal(1, 990);
    deal.Add({1, 2, 3, 4, 6}); // 10
    ClickThrow();
    TakeSounds();
    ClickAdd();
    EXPECT_EQ(TakeSounds(), (SoundLog{TSound::Win}));
    driver.TakeBoxes();
}

TEST_F(SoundTest, NothingSoundsWhileSoundIsOff) {
    StartWithSound(false);
    EXPECT_FALSE(MainFrm->SoundOn());
    StartTwo();
    deal.Add({1, 5, 2, 3, 4, 2, 3, 4});
    ClickThrow();
    ClickThrow();
    driver.TakeBoxes();
    deal.Add({1, 2, 3, 4, 6});
    ClickThrow();
    ClickAdd();
    driver.TakeBoxes();
    EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(SoundTest, TurningSoundOnInTheDialogTakesEffectWhenItCloses) {
    StartWithSound(false);
    driver.OnOtherDialog([](QWidget& dialog) {
        dialog.findChild<QCheckBox*>("UseSoundEffects")->click();
        QTest::mouseClick(dialog.findChild<QPushButton*>("OkBtn"), Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QPushButton*>("CancelBtn"), Qt::LeftButton);
    });
    Child<QAction>(MainFrm, "Environment1")->trigger();
    EXPECT_TRUE(MainFrm->SoundOn());
    StartTwo();
    deal.Add({1, 2, 3, 4, 6});
    ClickThrow();
    EXPECT_EQ(TakeSounds(), (SoundLog{TSound::Throw, TSound::ScoringThrow}));
}

// Each sound is short, audible, within range, and different from the others.
TEST(SoundSynthTest, EverySoundIsShortAudibleAndItsOwn) {
    const TSound all[] = {TSound::Throw, TSound::ScoringThrow, TSound::ZeroThrow,
                          TSound::Bank,  TSound::Overtaken,    TSound::Win};
    std::vector<QByteArray> made;
    for (TSound sound : all) {
        const QByteArray pcm = SynthesizeSound(sound);
        SCOPED_TRACE(static_cast<int>(sound));
        ASSERT_EQ(pcm.size() % 2, 0);
        const auto samples = pcm.size() / 2;
        EXPECT_GT(samples, SoundSampleRate / 20);
        EXPECT_LE(samples, SoundSampleRate);
        int peak = 0;
        for (qsizetype i = 0; i < samples; ++i) {
            std::int16_t s = 0;
            std::memcpy(&s, pcm.constData() + 2 * i, 2);
            peak = std::max(peak, std::abs(int{s}));
        }
        EXPECT_GT(peak, 32767 / 10);
        EXPECT_EQ(std::count(made.begin(), made.end(), pcm), 0);
        EXPECT_EQ(SynthesizeSound(sound), pcm) << "the same every time";
        made.push_back(pcm);
    }
}

TEST_F(AnimationTest, DealtCardsShowTheBackUntilTheTurnEnds) {
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(Shown(*Card(k)), Library(60)) << "face down before the first throw";
    }
    deal.Add({1, 2, 3, 4, 6});
    ClickThrow();
    ASSERT_TRUE(MainFrm->CardAnimation().IsRunning());
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(Shown(*Card(k)), Library(60)) << "slot " << k << " still turning";
    }
    MainFrm->CardAnimation().Finish();
    EXPECT_FALSE(MainFrm->CardAnimation().IsRunning());
    const int faces[] = {1, 2, 3, 4, 6};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(Shown(*Card(k)), Library(faces[k - 1])) << "slot " << k;
    }

    // The scored Ace stays face up; only the four cards dealt again turn.
    deal.Add({5, 2, 3, 4});
    ClickThrow();
    EXPECT_EQ(Shown(*Card(1)), Library(1));
    for (int k = 2; k <= 5; ++k) {
        EXPECT_EQ(Shown(*Card(k)), Library(60)) << "slot " << k;
    }
    MainFrm->CardAnimation().Finish();
    EXPECT_EQ(Shown(*Card(2)), Library(5));
}

// "Scored" shows under a dealt card only once its face is up; a card that stayed held keeps its
// label in sight while the others turn.
TEST_F(AnimationTest, ScoredShowsWhenTheTurnEnds) {
    deal.Add({1, 2, 3, 4, 6});
    ClickThrow();
    ASSERT_TRUE(MainFrm->CardAnimation().IsRunning());
    EXPECT_FALSE(Child<QLabel>(MainFrm, "Card1Held")->isVisible()) << "the Ace is still turning";
    MainFrm->CardAnimation().Finish();
    EXPECT_TRUE(Child<QLabel>(MainFrm, "Card1Held")->isVisible());
    EXPECT_FALSE(Child<QLabel>(MainFrm, "Card2Held")->isVisible());

    deal.Add({5, 2, 3, 4});
    ClickThrow();
    ASSERT_TRUE(MainFrm->CardAnimation().IsRunning());
    EXPECT_TRUE(Child<QLabel>(MainFrm, "Card1Held")->isVisible()) << "the held Ace did not turn";
    EXPECT_FALSE(Child<QLabel>(MainFrm, "Card2Held")->isVisible()) << "the Five is still turning";
    MainFrm->CardAnimation().Finish();
    EXPECT_TRUE(Child<QLabel>(MainFrm, "Card2Held")->isVisible());
    EXPECT_FALSE(Child<QLabel>(MainFrm, "Card3Held")->isVisible());
}

// A command given while the cards turn acts at once, on the cards' true faces.
TEST_F(AnimationTest, ClicksDuringTheTurnAreNotLost) {
    GiveTotal(1, 300);
    deal.Add({1, 2, 3, 4, 6});
    ClickThrow();
    ASSERT_TRUE(MainFrm->CardAnimation().IsRunning());
    ClickAdd();
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Bob")});
    EXPECT_EQ(GetScore(1), 310);
    EXPECT_FALSE(MainFrm->CardAnimation().IsRunning());
    EXPECT_EQ(Shown(*Card(5)), Library(6));

    deal.Add({5, 5, 2, 3, 4});
    ClickThrow();
    ASSERT_TRUE(MainFrm->CardAnimation().IsRunning());
    deal.Add({6, 6, 6});
    ClickThrow(); // the two Fives are held; three Sixes come
    MainFrm->CardAnimation().Finish();
    EXPECT_EQ(Child<QLabel>(MainFrm, "ScoreToAdd")->text(), "70");
    EXPECT_EQ(Shown(*Card(1)), Library(5));
    EXPECT_EQ(Shown(*Card(3)), Library(6));
}

TEST_F(SoundTest, AnimationsOffShowTheFacesAtOnce) {
    StartWithSound(false);
    StartTwo();
    deal.Add({1, 2, 3, 4, 6});
    ClickThrow();
    EXPECT_FALSE(MainFrm->CardAnimation().IsRunning());
    EXPECT_EQ(Shown(*Child<QLabel>(MainFrm, "Card2")), Library(2));
}
