<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CalibrationReadings</name>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
</context>
<context>
    <name>CounterService</name>
    <message>
        <source>Counter setting failure! The module did not take register %1. Please try again!</source>
        <translation>计数器设置失败！模块未接受寄存器 %1。请重试！</translation>
    </message>
</context>
<context>
    <name>ModulePasswordPage</name>
    <message>
        <source>Module Config password</source>
        <translation>模块配置口令</translation>
    </message>
    <message>
        <source>Change password to</source>
        <translation>口令改为</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Module language</source>
        <translation>模块语言</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Setting failure!      </source>
        <translation>设置失败        </translation>
    </message>
    <message>
        <source>Module password set.</source>
        <translation>模块密码已设置。</translation>
    </message>
    <message>
        <source>The module password was not set.</source>
        <translation>模块密码未设置。</translation>
    </message>
    <message>
        <source>Module language set to %1.</source>
        <translation>模块语言已设置为 %1。</translation>
    </message>
    <message>
        <source>The module language was not set.</source>
        <translation>模块语言未设置。</translation>
    </message>
</context>
<context>
    <name>RecalibratePage</name>
    <message>
        <source>Date / Time</source>
        <translation>  日期/时间  </translation>
    </message>
    <message>
        <source>Engine Run</source>
        <translation>  发电机运行  </translation>
    </message>
    <message>
        <source>Transducers</source>
        <translation>  传感器  </translation>
    </message>
    <message>
        <source>Module clock</source>
        <translation>模块时钟</translation>
    </message>
    <message>
        <source>Module date</source>
        <translation>模块日期</translation>
    </message>
    <message>
        <source>Module time</source>
        <translation>模块时间</translation>
    </message>
    <message>
        <source>New date</source>
        <translation>新日期</translation>
    </message>
    <message>
        <source>New time</source>
        <translation>新时间</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Use PC time</source>
        <translation>使用电脑时间</translation>
    </message>
    <message>
        <source>Engine run counters</source>
        <translation>发电机运行计数</translation>
    </message>
    <message>
        <source>Hours run</source>
        <translation>运行时间</translation>
    </message>
    <message>
        <source>Number of starts</source>
        <translation>起动次数</translation>
    </message>
    <message>
        <source>Generator energy</source>
        <translation>发电量</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>当前值</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>设置值</translation>
    </message>
    <message>
        <source>Hrs</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Mins</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>kWh</source>
        <translation>kWh</translation>
    </message>
    <message>
        <source>Sender calibration</source>
        <translation>传感器校准</translation>
    </message>
    <message>
        <source>Coolant temperature</source>
        <translation>冷却液温度</translation>
    </message>
    <message>
        <source>Oil pressure</source>
        <translation>机油压力</translation>
    </message>
    <message>
        <source>Fuel level</source>
        <translation>燃油位</translation>
    </message>
    <message>
        <source>Restore default calibration</source>
        <translation>恢复标准值</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Time setting failure! Please try again!    </source>
        <translation>时间设置失败！请重试！            </translation>
    </message>
    <message>
        <source>Module clock set to %1 %2.</source>
        <translation>模块时钟已设置为 %1 %2。</translation>
    </message>
    <message>
        <source>The module clock was not set.</source>
        <translation>模块时钟未设置。</translation>
    </message>
    <message>
        <source>Hours run preset to %1:%2:0.</source>
        <translation>运行时间已预置为 %1:%2:0。</translation>
    </message>
    <message>
        <source>Number of starts preset to %1.</source>
        <translation>起动次数已预置为 %1。</translation>
    </message>
    <message>
        <source>Generator energy preset to %1 kWh.</source>
        <translation>发电电能已预置为 %1 kWh。</translation>
    </message>
    <message>
        <source>Default calibration restored.</source>
        <translation>已恢复标准校准值。</translation>
    </message>
    <message>
        <source>The default calibration was not fully restored.</source>
        <translation>标准校准值未能全部恢复。</translation>
    </message>
</context>
<context>
    <name>RemoteControl</name>
    <message>
        <source>Test</source>
        <translation>试机</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停机</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>起动</translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <source>Security settings</source>
        <translation>安全设置</translation>
    </message>
    <message>
        <source>Remote control enabled</source>
        <translation>允许远程控制</translation>
    </message>
</context>
</TS>
